// The TrueType font the game sets its own labels in (the parent gate's question and typed
// answer): the very font file the generator letters its pictures with, copied into the pack byte
// for byte, so the game's live text matches the text drawn into the pictures.
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "draw/text.h"
#include "framework/registry.h"
#include "scenes/layouts/CommonLayout.h"

using namespace artgen;

namespace {

void copyHouseFont(Output& out) {
    const std::string source = houseFontFile();
    std::ifstream in(source, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read font " + source);
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || bytes.empty()) throw std::runtime_error("cannot read font " + source);
    out.write(common::kLabelFont, std::move(bytes));
}

}  // namespace

ARTGEN_FAMILY(fonts) { r.add(Job{{common::kLabelFont}, copyHouseFont, 0.1}); }
