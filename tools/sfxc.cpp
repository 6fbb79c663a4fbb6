// sfxc: one `.sfx` synthesiser patch to a WAV cue.
#include "tools/compile_main.hpp"
#include "tools/lib/sfx_synth.hpp"
#include "tools/lib/wav_file.hpp"

// Supplies compile_main with the patch-specific steps: text to cue, cue to samples at SAMPLE_RATE,
// samples to WAV bytes in out.
int main(int argc, char** argv) {
  return tdtools::compile_main(argc, argv, "sound effect", [](const std::string& text, tdtools::Diagnostics& diag,
                                                              std::vector<unsigned char>& out) {
    tdtools::SfxCue cue = tdtools::parse_sfx(text, diag);
    // The cue is rendered only if parsing left diag ok; false tells the caller there is no output.
    if (!diag.ok()) return false;
    out = tdtools::encode_wav(tdtools::render_sfx(cue, tdtools::SAMPLE_RATE));
    return true;
  });
}
