#pragma once
// The functions the page's script (platform/web/browser.js) provides to the web build. Colours
// travel as 0xRRGGBB plus a separate opacity, paths as numbered Path2D objects the page keeps,
// sounds and playing voices as numbers.

extern "C" {

// ---- Page ----
// Fits the canvas to the window and reports its size in device pixels: size[0] wide, size[1]
// high, size[2] the top safe inset (a phone's cut-out) in the same pixels.
void drav_page_setup(int* size);
// The game's first frame is up: the page fetches the late pack and hands it to the game with
// drav_late_buffer and drav_late_content_in (web_main.cpp).
void drav_page_first_frame();
// Takes the page's own splash away, once the game's picture is no longer its first frame.
void drav_page_hide_splash();
void drav_page_closed();
void drav_page_failed(const char* message);
void drav_page_trace(const char* line);
int drav_open_url(const char* url);

// ---- Canvas 2D ----
void drav_canvas_clear(int rgb, double alpha);
void drav_canvas_transform(double a, double b, double c, double d, double tx, double ty);
// ops holds (kind, x, y...) records as written by WebCanvas; `count` doubles in all.
void drav_path_define(int id, const double* ops, int count);
void drav_path_forget_all();
void drav_canvas_fill(int path, int rgb, double alpha);
void drav_canvas_stroke(int path, int rgb, double alpha, double width, int cap);
// The font's ascent and descent for a size of one pixel: out[0], out[1].
void drav_font_metrics(double* out);
double drav_text_measure(const char* text, double size);
void drav_text_draw(const char* text, double size, double x, double baseline, int rgb, double alpha);

// ---- Web Audio ----
void drav_audio_add(int sound, const float* samples, int count, int rate);
// True once the player has touched the page, so that the browser lets sound start.
int drav_audio_ready();
// Returns a voice number (> 0), or 0 when the sound cannot play.
int drav_audio_play(int sound, int loops);
void drav_audio_stop(int voice);
int drav_audio_playing(int voice);
void drav_audio_stop_all();

// ---- localStorage ----
// Copies the stored text of `key` into buf (at most cap bytes with the terminating zero);
// returns its length in bytes, or -1 when nothing is stored or storage is refused.
int drav_storage_read(const char* key, char* buf, int cap);
void drav_storage_write(const char* key, const char* value);
}
