// The page's side of the web build (linked with --js-library): the canvas and its 2D context,
// Web Audio, localStorage, links, and the page's events (pointer, keys, history back,
// visibility, resizing). platform/web/browser.h lists what C++ calls here; the page calls the
// game through the functions web_main.cpp exports.

mergeInto(LibraryManager.library, {
  $DRAV: {
    canvas: null,
    ctx: null,
    paths: [],
    colours: null,  // made in drav_page_setup: a library's fields are written out as plain data
    font: '',
    sounds: [],
    audio: null,
    voices: null,
    lastVoice: 0,
    guarded: false,
    closed: false,

    // Instead of the game: a message, for content it cannot read or cannot fetch.
    fail: function(message) {
      const box = document.getElementById('failed');
      box.textContent = 'DRAV cannot start: ' + message;
      box.hidden = false;
      document.getElementById('splash').hidden = true;
      if (DRAV.canvas) DRAV.canvas.hidden = true;
    },

    // The late pack (tools/minify-content.py --split) goes to the game as it came; the game
    // reads it, and reports a broken one as it does broken content.
    fetchLateContent: function() {
      fetch('drav-late.data').then(function(response) {
        if (!response.ok) throw new Error('drav-late.data: ' + response.status);
        return response.arrayBuffer();
      }).then(function(buffer) {
        const bytes = new Uint8Array(buffer);
        HEAPU8.set(bytes, Module['_drav_late_buffer'](bytes.length));
        Module['_drav_late_content_in']();
      }).catch(function(e) {
        DRAV.fail(e.message);
      });
    },

    colour: function(rgb) {
      let c = DRAV.colours.get(rgb);
      if (c === undefined) {
        c = '#' + rgb.toString(16).padStart(6, '0');
        DRAV.colours.set(rgb, c);
      }
      return c;
    },

    setFont: function(size) {
      const f = size + 'px DravFont';
      if (DRAV.font !== f) {
        DRAV.ctx.font = f;
        DRAV.font = f;
      }
    },

    // Keeps the canvas's shape and fits it in the window, centred; the game's picture keeps the
    // size it started with, so turning a phone or resizing a window never restarts it.
    fit: function() {
      const canvas = DRAV.canvas;
      const aspect = canvas.width / canvas.height;
      let h = window.innerHeight;
      let w = h * aspect;
      if (w > window.innerWidth) {
        w = window.innerWidth;
        h = w / aspect;
      }
      canvas.style.width = w + 'px';
      canvas.style.height = h + 'px';
    },

    toCanvas: function(e) {
      const r = DRAV.canvas.getBoundingClientRect();
      return [(e.clientX - r.left) * DRAV.canvas.width / r.width, (e.clientY - r.top) * DRAV.canvas.height / r.height];
    },

    // Browsers let a page make sound only in answer to the player's touch or key.
    unlock: function() {
      try {
        if (!DRAV.audio) {
          const Context = window.AudioContext || window.webkitAudioContext;
          if (!Context) return;
          DRAV.audio = new Context();
        }
        if (DRAV.audio.state !== 'running' && document.visibilityState === 'visible') DRAV.audio.resume();
      } catch (e) {
        DRAV.audio = null;
      }
    },

    // The back button of a phone's browser goes back in the history. One entry of our own sits
    // above the page; going back to the page itself is the game's back key, and while the game
    // stays open the entry is put back. It is added on the player's first touch, as browsers
    // pass over entries that a page adds before it was ever touched.
    guard: function() {
      if (DRAV.guarded || DRAV.closed) return;
      history.pushState({'drav': 'game'}, '');
      DRAV.guarded = true;
    },

    back: function() {
      if (DRAV.closed) return;
      if (!Module['_drav_back']()) return;
      DRAV.guard();
    },

    reopen: function() {
      if (!DRAV.closed) return;
      DRAV.closed = false;
      document.getElementById('closed').hidden = true;
      DRAV.canvas.hidden = false;
      DRAV.unlock();
      DRAV.guard();
      Module['_drav_reopen']();
    },

    visibility: function() {
      const visible = document.visibilityState === 'visible';
      if (DRAV.audio) {
        try {
          if (visible) DRAV.audio.resume(); else DRAV.audio.suspend();
        } catch (e) {}
      }
      Module['_drav_visible'](visible ? 1 : 0);
    },

    listen: function() {
      const canvas = DRAV.canvas;
      const primary = function(e) { return e.isPrimary && (e.pointerType !== 'mouse' || e.button <= 0); };
      canvas.addEventListener('pointerdown', function(e) {
        if (!primary(e)) return;
        e.preventDefault();
        DRAV.unlock();
        DRAV.guard();
        try { canvas.setPointerCapture(e.pointerId); } catch (err) {}
        const p = DRAV.toCanvas(e);
        Module['_drav_pointer'](0, p[0], p[1]);
      });
      canvas.addEventListener('pointermove', function(e) {
        if (!e.isPrimary) return;
        const p = DRAV.toCanvas(e);
        Module['_drav_pointer'](1, p[0], p[1]);
      });
      canvas.addEventListener('pointerup', function(e) {
        if (!primary(e)) return;
        DRAV.unlock();  // some browsers count only the end of a touch as the player's gesture
        const p = DRAV.toCanvas(e);
        Module['_drav_pointer'](2, p[0], p[1]);
      });
      // The browser took the touch over: the press ends away from everything, so nothing is clicked.
      canvas.addEventListener('pointercancel', function(e) {
        if (e.isPrimary) Module['_drav_pointer'](2, -1e6, -1e6);
      });
      canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });
      window.addEventListener('keydown', function(e) {
        if (e.repeat) return;
        if (DRAV.closed) {
          if (e.key === 'Enter' || e.key === ' ') DRAV.reopen();
          return;
        }
        DRAV.unlock();
        if (e.key === 'Escape' || e.key === 'Backspace' || e.key === 'GoBack' || e.key === 'BrowserBack') {
          e.preventDefault();
          DRAV.back();
        }
      });
      window.addEventListener('popstate', function() {
        if (!DRAV.guarded) return;  // a step back past our entry: the page is being left
        DRAV.guarded = false;
        DRAV.back();
      });
      document.getElementById('closed').addEventListener('click', DRAV.reopen);
      document.addEventListener('visibilitychange', DRAV.visibility);
      window.addEventListener('pageshow', DRAV.visibility);
      window.addEventListener('resize', DRAV.fit);
    },

    // Sizes of the picture in device pixels. The width is what a phone in portrait shows; a
    // wider window gets a portrait box of the height of the window. Very large screens are
    // drawn at a lower resolution, as the picture is mostly flat colour.
    pickSize: function() {
      const vw = window.innerWidth, vh = window.innerHeight;
      const aspect = Math.min(0.5625, Math.max(0.45, vw / vh));
      let w = vh * aspect, h = vh;
      if (w > vw) {
        w = vw;
        h = vw / aspect;
      }
      let ratio = window.devicePixelRatio || 1;
      ratio = Math.min(ratio, 2400 / h);
      return [Math.max(1, Math.round(w * ratio)), Math.max(1, Math.round(h * ratio)), ratio];
    },

    topInset: function() {
      const probe = document.createElement('div');
      probe.style.cssText = 'position:fixed;top:0;height:0;padding-top:env(safe-area-inset-top)';
      document.body.appendChild(probe);
      const inset = parseFloat(getComputedStyle(probe).paddingTop) || 0;
      probe.remove();
      return inset;
    },
  },

  drav_page_setup__deps: ['$DRAV'],
  drav_page_setup: function(size) {
    const canvas = document.getElementById('game');
    DRAV.canvas = canvas;
    DRAV.colours = new Map();
    DRAV.voices = new Map();
    const picked = DRAV.pickSize();
    canvas.width = picked[0];
    canvas.height = picked[1];
    DRAV.ctx = canvas.getContext('2d', {'alpha': false});
    // Without kerning, as the desktop draws text, so that both measure and wrap a line alike.
    DRAV.ctx['fontKerning'] = 'none';
    DRAV.fit();
    // A reload keeps the entry of our own that was current, which still guards the page.
    DRAV.guarded = Boolean(history.state && history.state['drav']);
    DRAV.listen();
    HEAP32[size >> 2] = picked[0];
    HEAP32[(size >> 2) + 1] = picked[1];
    HEAP32[(size >> 2) + 2] = Math.round(DRAV.topInset() * picked[2]);
    const api = window['drav'];
    // A name goes to the game through a buffer of its own, which it keeps for these questions.
    const named = function(ask, name) {
      const buffer = Module['_drav_name_buffer']();
      stringToUTF8(name, buffer, 256);
      return ask(buffer);
    };
    api['inspect'] = function(name) { return UTF8ToString(named(Module['_drav_inspect'], name)); };
    api['ticks'] = function() { return Module['_drav_ticks'](); };
    api['voices'] = function() { return DRAV.voices.size; };
    api['audioState'] = function() { return DRAV.audio ? DRAV.audio.state : 'none'; };
    // An object's centre in the page's coordinates, or null when it is not on screen.
    api['locate'] = function(name) {
      const p = named(Module['_drav_locate'], name);
      if (!p) return null;
      const r = canvas.getBoundingClientRect();
      return {'x': r.left + HEAPF64[p >> 3] * r.width / canvas.width, 'y': r.top + HEAPF64[(p >> 3) + 1] * r.height / canvas.height};
    };
  },

  drav_page_first_frame__deps: ['$DRAV'],
  drav_page_first_frame: function() {
    const api = window['drav'];
    api['firstFrame'] = performance.now();
    performance.mark('drav-first-frame');
    DRAV.fetchLateContent();
    if (api['onFirstFrame']) api['onFirstFrame']();
  },

  // The page's own splash shows the same picture as the game's first frame, and stays over it
  // (it takes no touches) until the game draws anything else: a browser that had no time to
  // paint it before the game's first frame still does, so it is the page's largest contentful
  // paint, which a canvas never is.
  drav_page_hide_splash: function() {
    document.getElementById('splash').hidden = true;
  },

  drav_page_closed__deps: ['$DRAV'],
  drav_page_closed: function() {
    document.getElementById('splash').hidden = true;
    DRAV.closed = true;
    DRAV.canvas.hidden = true;
    document.getElementById('closed').hidden = false;
  },

  drav_page_failed__deps: ['$DRAV'],
  drav_page_failed: function(message) {
    DRAV.fail(UTF8ToString(message));
  },

  drav_page_trace: function(line) {
    const trace = window['drav']['trace'];
    trace.push(UTF8ToString(line));
    if (trace.length > 4000) trace.splice(0, 1000);
  },

  drav_open_url: function(url) {
    window.open(UTF8ToString(url), '_blank', 'noopener');
    return 1;
  },

  drav_canvas_clear__deps: ['$DRAV'],
  drav_canvas_clear: function(rgb, alpha) {
    const ctx = DRAV.ctx;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = alpha;
    ctx.fillStyle = DRAV.colour(rgb);
    ctx.fillRect(0, 0, DRAV.canvas.width, DRAV.canvas.height);
  },

  drav_canvas_transform__deps: ['$DRAV'],
  drav_canvas_transform: function(a, b, c, d, tx, ty) {
    DRAV.ctx.setTransform(a, b, c, d, tx, ty);
  },

  drav_path_define__deps: ['$DRAV'],
  drav_path_define: function(id, ops, count) {
    const path = new Path2D();
    const f = HEAPF64;
    let i = ops >> 3;
    const end = i + count;
    while (i < end) {
      switch (f[i]) {
        case 0: path.moveTo(f[i + 1], f[i + 2]); i += 3; break;
        case 1: path.lineTo(f[i + 1], f[i + 2]); i += 3; break;
        case 2: path.bezierCurveTo(f[i + 1], f[i + 2], f[i + 3], f[i + 4], f[i + 5], f[i + 6]); i += 7; break;
        default: path.closePath(); i += 1; break;
      }
    }
    DRAV.paths[id] = path;
  },

  drav_path_forget_all__deps: ['$DRAV'],
  drav_path_forget_all: function() {
    DRAV.paths = [];
  },

  drav_canvas_fill__deps: ['$DRAV'],
  drav_canvas_fill: function(path, rgb, alpha) {
    const ctx = DRAV.ctx;
    ctx.globalAlpha = alpha;
    ctx.fillStyle = DRAV.colour(rgb);
    // Even-odd, like the hit test, so a hole that is drawn is also a hole for touches.
    ctx.fill(DRAV.paths[path], 'evenodd');
  },

  drav_canvas_stroke__deps: ['$DRAV'],
  drav_canvas_stroke: function(path, rgb, alpha, width, cap) {
    const ctx = DRAV.ctx;
    ctx.globalAlpha = alpha;
    ctx.strokeStyle = DRAV.colour(rgb);
    ctx.lineWidth = width;
    ctx.lineCap = cap === 0 ? 'butt' : cap === 2 ? 'square' : 'round';
    ctx.lineJoin = cap === 1 ? 'round' : 'miter';
    ctx.stroke(DRAV.paths[path]);
  },

  drav_font_metrics__deps: ['$DRAV'],
  drav_font_metrics: function(out) {
    DRAV.setFont(100);
    const m = DRAV.ctx.measureText('DRAV');
    if (m['fontBoundingBoxAscent'] > 0) {
      HEAPF64[out >> 3] = m['fontBoundingBoxAscent'] / 100;
      HEAPF64[(out >> 3) + 1] = m['fontBoundingBoxDescent'] / 100;
    }
  },

  drav_text_measure__deps: ['$DRAV'],
  drav_text_measure: function(text, size) {
    DRAV.setFont(size);
    return DRAV.ctx.measureText(UTF8ToString(text)).width;
  },

  drav_text_draw__deps: ['$DRAV'],
  drav_text_draw: function(text, size, x, baseline, rgb, alpha) {
    const ctx = DRAV.ctx;
    DRAV.setFont(size);
    ctx.globalAlpha = alpha;
    ctx.fillStyle = DRAV.colour(rgb);
    ctx.fillText(UTF8ToString(text), x, baseline);
  },

  drav_audio_add__deps: ['$DRAV'],
  drav_audio_add: function(sound, samples, count, rate) {
    // Kept as plain samples until the first touch makes an audio context to build buffers in.
    DRAV.sounds[sound] = {data: HEAPF32.slice(samples >> 2, (samples >> 2) + count), rate: rate, buffer: null};
  },

  drav_audio_ready__deps: ['$DRAV'],
  drav_audio_ready: function() {
    return DRAV.audio ? 1 : 0;
  },

  drav_audio_play__deps: ['$DRAV'],
  drav_audio_play: function(sound, loops) {
    const s = DRAV.sounds[sound];
    const ctx = DRAV.audio;
    if (!s || !ctx) return 0;
    try {
      if (!s.buffer) {
        s.buffer = ctx.createBuffer(1, s.data.length, s.rate);
        s.buffer.getChannelData(0).set(s.data);
        s.data = null;
      }
      const source = ctx.createBufferSource();
      source.buffer = s.buffer;
      source.connect(ctx.destination);
      const voice = ++DRAV.lastVoice;
      DRAV.voices.set(voice, source);
      source.onended = function() { DRAV.voices.delete(voice); };
      if (loops > 1) {
        source.loop = true;
        source.start();
        source.stop(ctx.currentTime + loops * s.buffer.duration);
      } else {
        source.start();
      }
      return voice;
    } catch (e) {
      return 0;
    }
  },

  drav_audio_stop__deps: ['$DRAV'],
  drav_audio_stop: function(voice) {
    const source = DRAV.voices.get(voice);
    if (!source) return;
    DRAV.voices.delete(voice);
    try { source.stop(); } catch (e) {}
  },

  drav_audio_playing__deps: ['$DRAV'],
  drav_audio_playing: function(voice) {
    return DRAV.voices.has(voice) ? 1 : 0;
  },

  drav_audio_stop_all__deps: ['$DRAV'],
  drav_audio_stop_all: function() {
    DRAV.voices.forEach(function(source) {
      try { source.stop(); } catch (e) {}
    });
    DRAV.voices.clear();
  },

  drav_storage_read: function(key, buf, cap) {
    try {
      const value = window.localStorage.getItem(UTF8ToString(key));
      if (value === null) return -1;
      const n = lengthBytesUTF8(value);
      if (n < cap) stringToUTF8(value, buf, cap);
      return n;
    } catch (e) {
      return -1;
    }
  },

  drav_storage_write: function(key, value) {
    try {
      window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
    } catch (e) {}
  },
});
