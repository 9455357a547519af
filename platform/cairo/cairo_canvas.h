#pragma once
// The Cairo backend of the drawing interface, and an off-screen picture for screenshots.

#include <cairo.h>

#include <string>

#include "canvas.h"

namespace drav {

class CairoCanvas : public Canvas {
 public:
  explicit CairoCanvas(cairo_t* cr) : cr_(cr) {}
  void clear(const Color& background) override;
  void setTransform(const Matrix& m) override;
  void fill(const Path& path, const Color& color, double alpha) override;
  void stroke(const Path& path, const Color& color, double width, LineCap cap, double alpha) override;
  void text(const TextDef& def, const std::string& value, double alpha) override;

 private:
  void tracePath(const Path& path);
  cairo_t* cr_;
};

// A picture in memory (32-bit ARGB, premultiplied, as SDL's ARGB8888 reads it).
class CairoImage {
 public:
  CairoImage(int width, int height);
  ~CairoImage();
  CairoImage(const CairoImage&) = delete;
  CairoImage& operator=(const CairoImage&) = delete;

  Canvas& canvas() { return canvas_; }
  int width() const { return width_; }
  int height() const { return height_; }
  const unsigned char* pixels();
  int stride() const;
  // Writes a PNG file; returns false (and leaves no partial file) when it cannot.
  bool writePng(const std::string& path);

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
  CairoCanvas canvas_;
};

}  // namespace drav
