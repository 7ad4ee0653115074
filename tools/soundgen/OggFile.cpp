/*
 * Encodes a mono signal to an Ogg Vorbis file with libvorbis. Samples go in by blocks, the
 * analysis turns them into packets, the Ogg stream gathers packets into pages, and the pages are
 * written to the file. The header packets must come first, and the encoder is drained after each
 * block of samples.
 */
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

#include "SoundFiles.h"

namespace soundgen {
namespace {

// libvorbis state for one file, released whatever happens.
struct Encoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  // Set once dsp, block and stream are initialised; until then the destructor must not clear them,
  // as when the encoder setup throws.
  bool analysing = false;

  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~Encoder() {
    if (analysing) {
      ogg_stream_clear(&stream);
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
};

void writePage(std::ofstream& out, const ogg_page& page) {
  out.write(reinterpret_cast<const char*>(page.header), page.header_len);
  out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

}  // namespace

void writeOggVorbis(const std::filesystem::path& file, const Signal& signal, float quality) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + file.string());
  Encoder e;
  if (vorbis_encode_init_vbr(&e.info, 1, signal.rate(), quality) != 0)
    throw std::runtime_error("Vorbis does not encode mono at this rate and quality");
  vorbis_comment_add_tag(&e.comment, "ENCODER", "soundgen");
  vorbis_analysis_init(&e.dsp, &e.info);
  vorbis_block_init(&e.dsp, &e.block);
  ogg_stream_init(&e.stream, 0x56534B52);  // a fixed serial keeps the bytes the same
  e.analysing = true;

  // The three headers must enter the stream in this order. The flush then closes their last page,
  // so the audio starts on a fresh one.
  ogg_packet id, comments, codebooks;
  vorbis_analysis_headerout(&e.dsp, &e.comment, &id, &comments, &codebooks);
  ogg_stream_packetin(&e.stream, &id);
  ogg_stream_packetin(&e.stream, &comments);
  ogg_stream_packetin(&e.stream, &codebooks);
  ogg_page page;
  while (ogg_stream_flush(&e.stream, &page)) writePage(out, page);

  constexpr size_t kBlock = 1024;
  // For 2500 samples n runs 1024, 1024, 452 and 0. The zero marks the end, and the loop leaves
  // only after that last round has drained the encoder.
  for (size_t at = 0;; at += kBlock) {
    const size_t n = at < signal.size() ? std::min(kBlock, signal.size() - at) : 0;
    if (n == 0) {
      vorbis_analysis_wrote(&e.dsp, 0);  // end of stream
    } else {
      float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
      for (size_t i = 0; i < n; ++i) buffer[0][i] = std::clamp(signal[at + i], -1.0f, 1.0f);
      vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
    }
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
      vorbis_analysis(&e.block, nullptr);
      vorbis_bitrate_addblock(&e.block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&e.dsp, &packet)) {
        ogg_stream_packetin(&e.stream, &packet);
        while (ogg_stream_pageout(&e.stream, &page)) writePage(out, page);
      }
    }
    if (n == 0) break;
  }
  while (ogg_stream_flush(&e.stream, &page)) writePage(out, page);
  // A failed write leaves the stream in error, so one test here covers the pages written above.
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace soundgen
