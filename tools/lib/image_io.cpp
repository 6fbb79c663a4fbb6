/*
 * Converts between RGBA8 pixels and PNG bytes held in memory, using libpng with callbacks in place
 * of files. Both directions check their input, create the libpng structs, set a jump point for
 * errors and then run the calls in libpng's required order. Each exit after the structs exist
 * destroys them.
 */
#include "tools/lib/image_io.hpp"

#include <png.h>

#include <algorithm>

namespace tdtools {

namespace {

void append_bytes(png_structp png, png_bytep data, png_size_t len) {
  auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + len);
}

// Memory needs no flushing, but a null callback would make libpng fall back on its own, which
// treats the io pointer as a FILE.
void flush_nothing(png_structp) {}

}  // namespace

bool encode_png(int width, int height, const std::vector<uint8_t>& rgba, std::vector<unsigned char>& out,
                std::string& error) {
  // The row pointers below are computed from width and height, so the buffer must hold exactly
  // four bytes per pixel.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
    error = "image size does not match its pixels";
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) {
    error = "libpng: out of memory";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    error = "libpng: out of memory";
    return false;
  }
  std::vector<png_bytep> rows(static_cast<size_t>(height));
  for (int y = 0; y < height; ++y)
    rows[static_cast<size_t>(y)] = const_cast<png_bytep>(&rgba[static_cast<size_t>(y) * width * 4]);
  out.clear();
  // libpng reports failure by longjmp; nothing with a destructor is created past this point.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    error = "libpng failed to encode";
    return false;
  }
  png_set_write_fn(png, &out, append_bytes, flush_nothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

namespace {

// Errors come back as the return value, not as lines libpng prints on its own.
[[noreturn]] void quiet_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void quiet_warning(png_structp, png_const_charp) {}

// Read position in the caller's bytes, which it borrows; they must outlive the decoding.
struct ReadCursor {
  const std::vector<unsigned char>* bytes;
  size_t pos;
};

void read_bytes(png_structp png, png_bytep out, png_size_t len) {
  auto* c = static_cast<ReadCursor*>(png_get_io_ptr(png));
  // png_error does not return: it goes through quiet_error to the setjmp in decode_png, so the
  // copy below runs only when len bytes remain.
  if (c->pos + len > c->bytes->size()) png_error(png, "truncated");
  std::copy(c->bytes->begin() + static_cast<std::ptrdiff_t>(c->pos),
            c->bytes->begin() + static_cast<std::ptrdiff_t>(c->pos + len), out);
  c->pos += len;
}

}  // namespace

bool decode_png(const std::vector<unsigned char>& bytes, int& width, int& height, std::vector<uint8_t>& rgba,
                std::string& error) {
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
    error = "not a PNG";
    return false;
  }
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, quiet_error, quiet_warning);
  if (!png) {
    error = "libpng: out of memory";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    error = "libpng: out of memory";
    return false;
  }
  // The cursor and the row list are declared before setjmp so that a jump back skips no
  // destructor. Reading starts at 0 because libpng checks the signature again itself.
  ReadCursor cursor{&bytes, 0};
  std::vector<png_bytep> rows;
  rgba.clear();
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    error = "libpng failed to decode";
    return false;
  }
  png_set_read_fn(png, &cursor, read_bytes);
  png_read_info(png, info);
  // Together these bring each colour type to 8-bit RGBA: palette and low-depth grey are expanded,
  // 16-bit samples are cut to 8, grey becomes RGB, and images without alpha get 255. The buffer's
  // four bytes per pixel depend on this.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  // Applies the transforms to info, and must come before the image is read.
  png_read_update_info(png, info);
  width = static_cast<int>(png_get_image_width(png, info));
  height = static_cast<int>(png_get_image_height(png, info));
  rgba.resize(static_cast<size_t>(width) * height * 4);
  rows.resize(static_cast<size_t>(height));
  // The pointers are taken after rgba has its final size, since a resize could move the pixels.
  for (int y = 0; y < height; ++y) rows[static_cast<size_t>(y)] = &rgba[static_cast<size_t>(y) * width * 4];
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace tdtools
