#include "quorpix/jpegrows.h"

#include "quorpix/picture.h"
#include "quorpix/pixelops.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace quorpix {

namespace {

// TurboJPEG's limit for progressive files built to take forever.
constexpr int kMaxScans = 500;

// libjpeg reports errors by calling back; we leave the decode by a jump, so the function that
// sets the jump point holds nothing that needs destroying.
struct Decoder {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    jpeg_progress_mgr progress;
    std::jmp_buf failed;
};

[[noreturn]] void fail(j_common_ptr info) {
    std::longjmp(reinterpret_cast<Decoder*>(info->client_data)->failed, 1);
}

// Warnings mean damaged data that would decode to grey or garbage rows.
void onMessage(j_common_ptr info, int level) {
    if (level < 0)
        fail(info);
}

void onProgress(j_common_ptr info) {
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->progressive_mode && decompress->input_scan_number > kMaxScans)
        fail(info);
}

// Hands each row to the sink, CMYK rows turned into B,G,R in place first.
void deliverRows(Decoder& decoder, JSAMPARRAY rows, int count, const RowSink& sink) {
    jpeg_decompress_struct& info = decoder.info;
    const bool ink = info.out_color_space == JCS_CMYK;
    for (int i = 0; i < count; ++i) {
        const int y = static_cast<int>(info.output_scanline) - count + i;
        if (ink) {
            Picture row;
            row.width = static_cast<int>(info.output_width);
            row.height = 1;
            row.firstRow = rows[i];
            row.pitch = 4 * row.width;
            inkToBgr(row);
        }
        sink(rows[i], y);
    }
}

bool decode(Decoder& decoder, std::span<const std::uint8_t> data, int scaleDenominator,
            const RowSink& sink) {
    jpeg_decompress_struct& info = decoder.info;
    if (setjmp(decoder.failed)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.client_data = &decoder; // kept by the create call, which may already fail
    jpeg_create_decompress(&info);
    info.progress = &decoder.progress;
    jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    const bool ink = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = ink ? JCS_CMYK : JCS_EXT_BGR;
    info.scale_num = 1;
    info.scale_denom = static_cast<unsigned int>(scaleDenominator);
    jpeg_start_decompress(&info);
    const int rowBytes = static_cast<int>(info.output_width) * info.output_components;
    const JSAMPARRAY rows = (*info.mem->alloc_sarray)(
        reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, static_cast<JDIMENSION>(rowBytes),
        static_cast<JDIMENSION>(info.rec_outbuf_height));
    while (info.output_scanline < info.output_height) {
        const auto count = static_cast<int>(
            jpeg_read_scanlines(&info, rows, static_cast<JDIMENSION>(info.rec_outbuf_height)));
        deliverRows(decoder, rows, count, sink);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

bool decodeJpegRows(std::span<const std::uint8_t> data, int scaleDenominator, const RowSink& sink) {
    Decoder decoder{};
    decoder.info.err = jpeg_std_error(&decoder.errors);
    decoder.errors.error_exit = fail;
    decoder.errors.emit_message = onMessage;
    decoder.progress.progress_monitor = onProgress;
    return decode(decoder, data, scaleDenominator, sink);
}

} // namespace quorpix
