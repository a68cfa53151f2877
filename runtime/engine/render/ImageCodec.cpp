/*
 * Converts PNG and JPEG bytes to RGBA pixels and back, driving libpng and libjpeg over memory
 * buffers. Decode chooses a decoder by the leading bytes and the encoders check the size first;
 * each then hands a heap-allocated state struct to one function that makes the library calls. On a
 * fatal error the library calls back into this code, which longjmps to the setjmp in that
 * function, where the library's structs are destroyed and false is returned. Data needed after
 * such a jump belongs in the state struct, not in a local changed after setjmp.
 */
#include "runtime/engine/render/ImageCodec.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include <jpeglib.h>
// after jpeglib.h, which it needs
#include <jerror.h>

namespace engine {

namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// A progressive JPEG can ask for thousands of scans over the same pixels; real pictures use few.
constexpr int kMaxJpegScans = 256;

void SetError(std::string* error, std::string text) {
    if (error != nullptr) {
        *error = std::move(text);
    }
}

// The dimension limits are tested before the product, so it stays at or below 4096 * 4096 * 4 =
// 67108864 and can't overflow. A 2 x 3 picture must come with exactly 24 bytes; a longer buffer is
// refused as well as a shorter one.
bool ValidSize(int width, int height, std::size_t bytes) {
    return width > 0 && height > 0 && width <= ImageCodec::kMaxDimension &&
           height <= ImageCodec::kMaxDimension &&
           bytes == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
}

// --- PNG ---

// Everything the libpng callbacks touch lives here, on the heap, so a longjmp out of libpng leaves
// no half-updated local behind.
struct PngReadState {
    std::span<const std::uint8_t> input;
    // Bytes already handed to libpng. It never passes input.size(), which keeps the subtraction in
    // PngRead from wrapping around.
    std::size_t offset = 0;
    std::string message;
    DecodedImage image;
    // One pointer per row into image.rgba, so the pixel vector must not be resized once these are
    // filled.
    std::vector<png_bytep> rows;
};

// libpng requires that its error handler never returns, hence the jump at the end. The state is
// null when encoding, because EncodePngInto passes no error pointer, and then the message is
// dropped.
void PngError(png_structp png, png_const_charp message) {
    auto* state = static_cast<PngReadState*>(png_get_error_ptr(png));
    if (state != nullptr) {
        state->message = message != nullptr ? message : "unknown error";
    }
    png_longjmp(png, 1);
}

// Installed so that libpng doesn't print its warnings to stderr; they don't stop the decode or
// encode.
void PngWarning(png_structp, png_const_charp) {}

void PngRead(png_structp png, png_bytep out, png_size_t length) {
    auto* state = static_cast<PngReadState*>(png_get_io_ptr(png));
    // Compares what is left with what is asked: with 100 bytes of input and offset 96, a request
    // for 8 fails because only 4 remain. png_error doesn't return, so the copy below runs only
    // when it fits.
    if (state->input.size() - state->offset < length) {
        png_error(png, "the file ends early");
    }
    std::memcpy(out, state->input.data() + state->offset, length);
    state->offset += length;
}

bool DecodePngInto(PngReadState& state) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, PngError, PngWarning);
    if (png == nullptr) {
        state.message = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        state.message = "out of memory";
        return false;
    }
    // Errors raised below come back here with a nonzero result. png and info get their values
    // before setjmp and keep them until the final destroy, so they are still well defined after
    // the jump.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &state, PngRead);
    // Makes png_read_info fail on a larger picture, before the pixel vector is sized from the
    // header's numbers.
    png_set_user_limits(png, ImageCodec::kMaxDimension, ImageCodec::kMaxDimension);
    // Limits what libpng may allocate for one chunk to 8 MiB, so a small file can't unpack into a
    // huge ancillary chunk.
    png_set_chunk_malloc_max(png, 8u * 1024u * 1024u);
    png_read_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const int colorType = png_get_color_type(png, info);
    // Must be worked out before png_read_update_info: after the transforms every picture has four
    // channels, and the file's own lack of alpha would no longer show. A palette or RGB file
    // counts as having alpha when it carries a tRNS chunk.
    const bool alpha =
        (colorType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;

    // These transforms bring every PNG layout to 8-bit RGBA: palettes, low bit depths and tRNS are
    // expanded, 16-bit samples cut to 8, grey copied to three channels, and 0xFF added where there
    // is no alpha. They must be requested before png_read_update_info, which applies them to the
    // row size checked next.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The rows below are spaced width * 4 bytes apart, so a longer row would be written past its
    // place. png_error jumps to the setjmp branch above, which frees the structs.
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4u) {
        png_error(png, "unsupported pixel layout");
    }

    state.image.width = static_cast<int>(width);
    state.image.height = static_cast<int>(height);
    state.image.type = ImageFileType::Png;
    state.image.hasAlpha = alpha;
    state.image.rgba.resize(static_cast<std::size_t>(width) * height * 4u);
    state.rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) {
        // With a width of 3, row 2 starts at byte 2 * 3 * 4 = 24.
        state.rows[y] = state.image.rgba.data() + static_cast<std::size_t>(y) * width * 4u;
    }
    png_read_image(png, state.rows.data());
    // The end chunk must be there too: a file cut after its pixels is still a cut file.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// pixels holds the packed samples and rows points into it, so pixels must stay unresized until the
// encode is over; out collects the finished file.
struct PngWriteState {
    std::vector<std::uint8_t> out;
    std::vector<std::uint8_t> pixels;
    std::vector<png_bytep> rows;
};

void PngWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* state = static_cast<PngWriteState*>(png_get_io_ptr(png));
    state->out.insert(state->out.end(), data, data + length);
}

// The output is a vector in memory, so there is nothing to flush; passing a null flush function
// would make libpng use its stdio one.
void PngFlush(png_structp) {}

bool EncodePngInto(PngWriteState& state, int width, int height, bool withAlpha) {
    // The null error pointer means PngError stores no reason: a failed encode shows only as false
    // here and as an empty vector to the caller.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &state, PngWrite, PngFlush);
    // The colour type has to match the packing done in EncodePng, four bytes per pixel with alpha
    // and three without, since libpng takes its row length from this header.
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, state.rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// --- JPEG ---

struct JpegErrorState {
    jpeg_error_mgr base; // first, so libjpeg's pointer is also ours
    std::jmp_buf jump;
    std::string message;
    bool dataEndedEarly = false;
};

// libjpeg's default handler ends the process, and a replacement must not return. The text goes
// into the state, which outlives the jump.
void JpegErrorExit(j_common_ptr cinfo) {
    auto* state = reinterpret_cast<JpegErrorState*>(cinfo->err);
    char text[JMSG_LENGTH_MAX] = {};
    (*cinfo->err->format_message)(cinfo, text);
    state->message = text;
    std::longjmp(state->jump, 1);
}

// Negative levels are warnings, the others trace output. The flag is needed because libjpeg
// carries on after this warning; DecodeJpegInto tests it after the last row and again after
// finishing. An earlier message is kept.
void JpegEmitMessage(j_common_ptr cinfo, int level) {
    auto* state = reinterpret_cast<JpegErrorState*>(cinfo->err);
    // A cut stream only warns in libjpeg and pads the picture with grey; refuse it.
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) {
        state->dataEndedEarly = true;
        if (state->message.empty()) {
            char text[JMSG_LENGTH_MAX] = {};
            (*cinfo->err->format_message)(cinfo, text);
            state->message = text;
        }
    }
}

void JpegOutputMessage(j_common_ptr) {}

// libjpeg calls this while it works through the file, also inside jpeg_start_decompress, where a
// progressive file's scans are read in. Scan 256 still passes; scan 257 ends the decode.
void JpegProgress(j_common_ptr cinfo) {
    if (cinfo->is_decompressor) {
        auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
        if (d->input_scan_number > kMaxJpegScans) {
            auto* state = reinterpret_cast<JpegErrorState*>(cinfo->err);
            state->message = "too many scans";
            std::longjmp(state->jump, 1);
        }
    }
}

// The braces zero the libjpeg structs. jpeg_destroy_decompress relies on that if creation itself
// fails, as it skips its work when the memory manager pointer is null.
struct JpegReadState {
    jpeg_decompress_struct cinfo{};
    JpegErrorState err{};
    jpeg_progress_mgr progress{};
    DecodedImage image;
    std::vector<std::uint8_t> row;
};

// Messages are written outside the decoder's frame: no string may live in the frame its setjmp
// returns to.
[[gnu::noinline]] void SetMessage(std::string& out, const char* message) {
    out = message;
}
[[gnu::noinline]] void SetOversizedMessage(std::string& out, unsigned width, unsigned height) {
    out = "the picture is " + std::to_string(width) + " x " + std::to_string(height) + ", more than " +
          std::to_string(ImageCodec::kMaxDimension) + " on a side";
}

bool DecodeJpegInto(JpegReadState& s, std::span<const std::uint8_t> bytes) {
    // jpeg_std_error fills the whole handler table, so our handlers go in after it, and all of
    // this comes before jpeg_create_decompress, which can already raise an error.
    s.cinfo.err = jpeg_std_error(&s.err.base);
    s.err.base.error_exit = JpegErrorExit;
    s.err.base.emit_message = JpegEmitMessage;
    s.err.base.output_message = JpegOutputMessage;
    if (setjmp(s.err.jump)) {
        jpeg_destroy_decompress(&s.cinfo);
        return false;
    }
    jpeg_create_decompress(&s.cinfo);
    s.progress.progress_monitor = JpegProgress;
    // Has to follow jpeg_create_decompress, which clears the struct apart from the error handler
    // and client data.
    s.cinfo.progress = &s.progress;
    jpeg_mem_src(&s.cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&s.cinfo, TRUE) != JPEG_HEADER_OK) {
        SetMessage(s.err.message, "no picture in the file");
        jpeg_destroy_decompress(&s.cinfo);
        return false;
    }
    // Checked between reading the header and jpeg_start_decompress, so neither libjpeg's working
    // buffers nor the pixel vector are allocated for a refused picture.
    if (s.cinfo.image_width == 0 || s.cinfo.image_height == 0 ||
        s.cinfo.image_width > static_cast<JDIMENSION>(ImageCodec::kMaxDimension) ||
        s.cinfo.image_height > static_cast<JDIMENSION>(ImageCodec::kMaxDimension)) {
        SetOversizedMessage(s.err.message, s.cinfo.image_width, s.cinfo.image_height);
        jpeg_destroy_decompress(&s.cinfo);
        return false;
    }
    s.cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&s.cinfo);
    if (s.cinfo.output_components != 3) {
        SetMessage(s.err.message, "unsupported colour layout");
        jpeg_destroy_decompress(&s.cinfo);
        return false;
    }
    const std::size_t w = s.cinfo.output_width;
    const std::size_t h = s.cinfo.output_height;
    s.image.width = static_cast<int>(w);
    s.image.height = static_cast<int>(h);
    s.image.type = ImageFileType::Jpeg;
    s.image.rgba.resize(w * h * 4u);
    s.row.resize(w * 3u);
    while (s.cinfo.output_scanline < s.cinfo.output_height) {
        const std::size_t y = s.cinfo.output_scanline;
        JSAMPROW rowPointer = s.row.data();
        // Without the break, a call that delivers no row would leave output_scanline unchanged and
        // the loop would never end.
        if (jpeg_read_scanlines(&s.cinfo, &rowPointer, 1) != 1) {
            break;
        }
        std::uint8_t* out = s.image.rgba.data() + y * w * 4u;
        // Widens RGB to RGBA: pixel 2 is read from bytes 6 to 8 of the row and written to bytes 8
        // to 11, the last being opaque alpha. hasAlpha stays false.
        for (std::size_t x = 0; x < w; ++x) {
            out[x * 4 + 0] = s.row[x * 3 + 0];
            out[x * 4 + 1] = s.row[x * 3 + 1];
            out[x * 4 + 2] = s.row[x * 3 + 2];
            out[x * 4 + 3] = 0xFF;
        }
    }
    if (s.cinfo.output_scanline < s.cinfo.output_height || s.err.dataEndedEarly) {
        if (s.err.message.empty()) {
            SetMessage(s.err.message, "the file ends early");
        }
        jpeg_destroy_decompress(&s.cinfo);
        return false;
    }
    // Finishing reads on to the end marker, so a file cut right after its pixels may raise the
    // early-end warning only here. That is why the flag decides the result once more.
    jpeg_finish_decompress(&s.cinfo);
    jpeg_destroy_decompress(&s.cinfo);
    return !s.err.dataEndedEarly;
}

struct JpegWriteState {
    jpeg_compress_struct cinfo{};
    JpegErrorState err{};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    std::vector<std::uint8_t> row;
    // jpeg_mem_dest allocates with malloc, so the buffer is released with free, not delete.
    ~JpegWriteState() { std::free(buffer); }
};

bool EncodeJpegInto(JpegWriteState& s, int width, int height, std::span<const std::uint8_t> rgba,
                    int quality) {
    s.cinfo.err = jpeg_std_error(&s.err.base);
    s.err.base.error_exit = JpegErrorExit;
    s.err.base.output_message = JpegOutputMessage;
    if (setjmp(s.err.jump)) {
        jpeg_destroy_compress(&s.cinfo);
        return false;
    }
    jpeg_create_compress(&s.cinfo);
    jpeg_mem_dest(&s.cinfo, &s.buffer, &s.size);
    // The size, component count and colour space must be in place before jpeg_set_defaults, which
    // picks its settings from the input colour space.
    s.cinfo.image_width = static_cast<JDIMENSION>(width);
    s.cinfo.image_height = static_cast<JDIMENSION>(height);
    s.cinfo.input_components = 3;
    s.cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&s.cinfo);
    jpeg_set_quality(&s.cinfo, quality, TRUE);
    jpeg_start_compress(&s.cinfo, TRUE);
    s.row.resize(static_cast<std::size_t>(width) * 3u);
    // libjpeg advances next_scanline with each row written. The row buffer is reused, and each
    // pixel's fourth byte is skipped: pixel 2 goes from input bytes 8 to 10 to row bytes 6 to 8.
    while (s.cinfo.next_scanline < s.cinfo.image_height) {
        const std::uint8_t* in = rgba.data() + static_cast<std::size_t>(s.cinfo.next_scanline) * width * 4u;
        for (int x = 0; x < width; ++x) {
            s.row[x * 3 + 0] = in[x * 4 + 0];
            s.row[x * 3 + 1] = in[x * 4 + 1];
            s.row[x * 3 + 2] = in[x * 4 + 2];
        }
        JSAMPROW rowPointer = s.row.data();
        jpeg_write_scanlines(&s.cinfo, &rowPointer, 1);
    }
    // Writes the end of the file and stores the final address and length in buffer and size, so
    // both are to be read only after this.
    jpeg_finish_compress(&s.cinfo);
    jpeg_destroy_compress(&s.cinfo);
    return true;
}

} // namespace

ImageFileType ImageCodec::Detect(std::span<const std::uint8_t> bytes) {
    if (bytes.size() >= sizeof kPngSignature &&
        std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0) {
        return ImageFileType::Png;
    }
    // FF D8 is the start-of-image marker and the next FF begins the marker after it. Only the
    // signature is looked at, so a file recognised here can still fail to decode.
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
        return ImageFileType::Jpeg;
    }
    return ImageFileType::Unknown;
}

std::optional<DecodedImage> ImageCodec::Decode(std::span<const std::uint8_t> bytes, std::string* error) {
    switch (Detect(bytes)) {
    case ImageFileType::Png: {
        auto state = std::make_unique<PngReadState>();
        state->input = bytes;
        if (!DecodePngInto(*state)) {
            // The state outlives the failed call, so the message stored before the jump can still
            // be read here.
            SetError(error, "PNG: " + state->message);
            return std::nullopt;
        }
        return std::move(state->image);
    }
    case ImageFileType::Jpeg: {
        auto state = std::make_unique<JpegReadState>();
        if (!DecodeJpegInto(*state, bytes)) {
            SetError(error, "JPEG: " + state->err.message);
            return std::nullopt;
        }
        return std::move(state->image);
    }
    case ImageFileType::Unknown:
    default:
        SetError(error, bytes.empty() ? "no data" : "neither a PNG nor a JPEG file");
        return std::nullopt;
    }
}

std::vector<std::uint8_t> ImageCodec::EncodePng(int width, int height, std::span<const std::uint8_t> rgba,
                                                bool withAlpha) {
    if (!ValidSize(width, height, rgba.size())) {
        return {};
    }
    auto state = std::make_unique<PngWriteState>();
    const std::size_t channels = withAlpha ? 4u : 3u;
    const std::size_t w = static_cast<std::size_t>(width);
    state->pixels.resize(w * height * channels);
    for (std::size_t i = 0, n = w * height; i < n; ++i) {
        // Copies the first 3 or 4 bytes of each pixel. Without alpha, pixel 2 moves from bytes 8
        // to 10 to bytes 6 to 8.
        std::memcpy(state->pixels.data() + i * channels, rgba.data() + i * 4u, channels);
    }
    state->rows.resize(height);
    for (int y = 0; y < height; ++y) {
        state->rows[y] = state->pixels.data() + static_cast<std::size_t>(y) * w * channels;
    }
    if (!EncodePngInto(*state, width, height, withAlpha)) {
        return {};
    }
    return std::move(state->out);
}

std::vector<std::uint8_t> ImageCodec::EncodeJpeg(int width, int height, std::span<const std::uint8_t> rgba,
                                                 int quality) {
    if (!ValidSize(width, height, rgba.size())) {
        return {};
    }
    quality = quality < 1 ? 1 : (quality > 100 ? 100 : quality);
    auto state = std::make_unique<JpegWriteState>();
    if (!EncodeJpegInto(*state, width, height, rgba, quality) || state->buffer == nullptr) {
        return {};
    }
    // Copies the file out, since a vector can't take over a malloc buffer; the state's destructor
    // then frees that buffer.
    return std::vector<std::uint8_t>(state->buffer, state->buffer + state->size);
}

} // namespace engine
