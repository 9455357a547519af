// Lighthouse (npm) on the built site, as a phone sees it (its mobile settings: a slow network
// and CPU simulated), in Debian's Chromium. Writes the whole report to
// build/web/lighthouse/report.html (and .json) and prints the four scores and the page's
// timings. Run it from web/test with `node lighthouse.mjs` after tools/build-web.sh; the
// benchmark runs it too.
import {mkdirSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {fileURLToPath} from 'node:url';

import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';

import {chromiumPath, chromiumArgs, root, site} from './harness.mjs';
import {serve} from '../serve.mjs';

export const CATEGORIES = ['performance', 'accessibility', 'best-practices', 'seo'];
const METRICS = ['first-contentful-paint', 'largest-contentful-paint', 'speed-index', 'total-blocking-time',
  'cumulative-layout-shift', 'interactive'];

// The scores (0 to 1, null for one Lighthouse could not give) and the timings' displayed values.
export async function audit(url, reportFolder) {
  const chrome = await chromeLauncher.launch({chromePath: chromiumPath(), chromeFlags: ['--headless=new', ...chromiumArgs()]});
  try {
    const result = await lighthouse(url, {port: chrome.port, output: ['html', 'json'], logLevel: 'error',
      onlyCategories: CATEGORIES});
    if (reportFolder) {
      mkdirSync(reportFolder, {recursive: true});
      writeFileSync(join(reportFolder, 'report.html'), result.report[0]);
      writeFileSync(join(reportFolder, 'report.json'), result.report[1]);
    }
    const {categories, audits} = result.lhr;
    return {
      scores: Object.fromEntries(CATEGORIES.map((c) => [c, categories[c].score])),
      metrics: Object.fromEntries(METRICS.map((m) => [m, audits[m].displayValue])),
      failed: CATEGORIES.flatMap((c) => categories[c].auditRefs
        .filter((ref) => ref.weight > 0 && audits[ref.id].score !== null && audits[ref.id].score < 1)
        .map((ref) => `${c}: ${ref.id} ${audits[ref.id].score}`)),
    };
  } finally {
    await chrome.kill();
  }
}

export function printAudit({scores, metrics, failed}, reportFolder) {
  console.log('Lighthouse, mobile:');
  console.log('  ' + CATEGORIES.map((c) => `${c} ${scores[c] === null ? 'none' : scores[c].toFixed(2)}`).join(', '));
  console.log('  ' + Object.entries(metrics).map(([m, v]) => `${m} ${v}`).join(', '));
  if (failed.length) console.log('  short of full marks: ' + failed.join('; '));
  if (reportFolder) console.log(`  report: ${join(reportFolder, 'report.html')}`);
}

// The built site served on a free loopback port, audited, and the scores printed; the report is
// written to build/web/lighthouse.
export async function auditSite() {
  const {server, url} = await serve(site, 0);
  try {
    const folder = join(root, 'build/web/lighthouse');
    printAudit(await audit(url, folder), folder);
  } finally {
    server.close();
  }
}

if (process.argv[1] === fileURLToPath(import.meta.url)) await auditSite();
