// musc: one `.mus` track to a seamless WAV loop.
#include "tools/compile_main.hpp"
#include "tools/lib/music_sequencer.hpp"
#include "tools/lib/wav_file.hpp"

// Passes compile_main a callback that parses the track text, renders it at SAMPLE_RATE and encodes
// the samples as WAV bytes.
int main(int argc, char** argv) {
  return tdtools::compile_main(argc, argv, "music loop", [](const std::string& text, tdtools::Diagnostics& diag,
                                                            std::vector<unsigned char>& out) {
    tdtools::MusSong song = tdtools::parse_mus(text, diag);
    // Errors reported while parsing stop here, before rendering, with out not yet assigned.
    if (!diag.ok()) return false;
    out = tdtools::encode_wav(tdtools::render_mus(song, tdtools::SAMPLE_RATE));
    return true;
  });
}
