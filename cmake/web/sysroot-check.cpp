// The web sysroot's smoke program (scripts/web-sysroot --check): links every library of the
// sysroot and uses each once under node: a PNG through libpng and SDL_image, an XML document,
// a glyph through FreeType, harfbuzz and SDL_ttf, a JSON value, SDL itself, an MP3 decoded by
// SDL_mixer, a sound through SDL's web audio and, in the threads variant, a thread. The font is
// embedded at /font.ttf; sysroot-check-pre.js stands in for the browser's audio.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <emscripten.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>
#include <png.h>
#include <tinyxml2.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// The checks share these two counters. Nothing stops at a failure, so one run lists the failures
// of several libraries, and main turns the failed count into the exit status.
int passed = 0;
int failed = 0;

// Prints one line per result and counts it. The caller builds the detail text before the call even
// when the check failed, so each detail expression has to cope with a null object itself.
void report(bool ok, const char* what, const std::string& detail) {
  std::printf("%s %s: %s\n", ok ? "ok  " : "FAIL", what, detail.c_str());
  (ok ? passed : failed)++;
}

const char* kFont = "/font.ttf";

// A 4×3 picture, each pixel distinct, written by libpng, read back by libpng and by SDL_image.
void checkPng() {
  const int w = 4, h = 3;
  std::vector<unsigned char> pixels(w * h * 4);
  // 48 bytes from 1 upwards in steps of 7. The last is 47 * 7 + 1 = 330, which wraps to 74; since
  // 7 is odd, no two of the 48 are equal, so a swapped channel or row shows up.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i * 7 + 1);

  png_image out{};
  out.version = PNG_IMAGE_VERSION;
  out.width = w;
  out.height = h;
  out.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With no memory to write to, this call only works out the size; the second call fills the
  // buffer made from it.
  png_image_write_to_memory(&out, nullptr, &size, 0, pixels.data(), 0, nullptr);
  std::vector<unsigned char> file(size);
  bool written = size > 0 && png_image_write_to_memory(&out, file.data(), &size, 0, pixels.data(), 0, nullptr);

  png_image in{};
  in.version = PNG_IMAGE_VERSION;
  std::vector<unsigned char> back;
  bool read = written && png_image_begin_read_from_memory(&in, file.data(), size);
  if (read) {
    // The format must be chosen before PNG_IMAGE_SIZE, which depends on it: 4 * 3 pixels of 4
    // bytes give 48, the length of the source pixels.
    in.format = PNG_FORMAT_RGBA;
    back.resize(PNG_IMAGE_SIZE(in));
    read = png_image_finish_read(&in, nullptr, back.data(), 0, nullptr);
  }
  report(read && back == pixels, "libpng", "wrote and read back " + std::to_string(size) + " bytes, libpng " +
                                               PNG_LIBPNG_VER_STRING + ", zlib " + zlibVersion());

  // The final 1 makes SDL_image close the stream. The stream only points into the file vector,
  // which must outlive the load.
  SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(size)), 1);
  bool same = false;
  if (loaded) {
    // This packed format lies in memory as R, G, B, A on a little-endian machine, the order libpng
    // was given. Comparing all rows in one memcmp also needs rows without padding, hence the test
    // of the pitch.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    same = rgba && rgba->w == w && rgba->h == h &&
           std::memcmp(rgba->pixels, pixels.data(), pixels.size()) == 0 && rgba->pitch == w * 4;
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
  }
  report(same, "SDL_image", loaded ? "IMG_Load_RW gave the same pixels" : IMG_GetError());
}

void checkXml() {
  tinyxml2::XMLDocument doc;
  doc.Parse("<scene name=\"menu\"><sprite id=\"apple\" x=\"12\"/><sprite id=\"tree\" x=\"30\"/></scene>");
  const tinyxml2::XMLElement* scene = doc.FirstChildElement("scene");
  int sprites = 0, x = 0;
  // A missing scene starts the loop at null, so the count stays 0 and the check fails. The x
  // values must add up to 12 + 30 = 42.
  for (auto* s = scene ? scene->FirstChildElement("sprite") : nullptr; s; s = s->NextSiblingElement("sprite")) {
    ++sprites;
    x += s->IntAttribute("x");
  }
  report(!doc.Error() && sprites == 2 && x == 42, "tinyxml2",
         std::to_string(sprites) + " sprites in scene '" + (scene ? scene->Attribute("name") : "?") + "'");
}

void checkJson() {
  nlohmann::json j = nlohmann::json::parse(R"({"figures": ["mom", "dad"], "volume": 0.4})");
  j["figures"].push_back("baby");
  // Comparing doubles for equality works here because the parsed text and the literal both give
  // the double nearest to 0.4.
  report(j["figures"].size() == 3 && j["volume"].get<double>() == 0.4, "nlohmann::json", j.dump());
}

// FreeType renders a glyph; harfbuzz shapes a word with FreeType's face.
void checkFreeTypeAndHarfbuzz() {
  FT_Library ft = nullptr;
  FT_Face face = nullptr;
  int inked = 0;
  // The chain ends at the first error, leaving whatever was not created null; the cleanup at the
  // end relies on that.
  bool ok = FT_Init_FreeType(&ft) == 0 && FT_New_Face(ft, kFont, 0, &face) == 0 &&
            FT_Set_Pixel_Sizes(face, 0, 48) == 0 && FT_Load_Char(face, 'M', FT_LOAD_RENDER) == 0;
  if (ok) {
    // The rendered bitmap holds one byte of coverage per pixel, and its rows are pitch bytes
    // apart, which may be more than the width. A pixel counts as inked when it is more than half
    // covered.
    const FT_Bitmap& b = face->glyph->bitmap;
    for (unsigned y = 0; y < b.rows; ++y)
      for (unsigned x = 0; x < b.width; ++x) inked += b.buffer[y * b.pitch + x] > 128;
  }
  FT_Int major = 0, minor = 0, patch = 0;
  if (ft) FT_Library_Version(ft, &major, &minor, &patch);
  report(ok && inked > 50, "FreeType",
         std::string(face ? face->family_name : "no face") + " 'M' at 48 px inks " + std::to_string(inked) +
             " pixels, FreeType " + std::to_string(major) + "." + std::to_string(minor) + "." +
             std::to_string(patch));

  unsigned glyphs = 0;
  hb_position_t advance = 0;
  if (ok) {
    // The font takes its own reference to the face, so destroying it leaves the face for
    // FT_Done_Face. The face must already have its pixel size, since the advances are scaled by
    // it.
    hb_font_t* font = hb_ft_font_create_referenced(face);
    hb_buffer_t* buf = hb_buffer_create();
    hb_buffer_add_utf8(buf, "Mobbity", -1, 0, -1);
    // Shaping needs a direction and script, which are guessed here from the text.
    hb_buffer_guess_segment_properties(buf);
    hb_shape(font, buf, nullptr, 0);
    // The positions belong to the buffer, so they are summed before it is destroyed.
    hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &glyphs);
    for (unsigned i = 0; i < glyphs; ++i) advance += pos[i].x_advance;
    hb_buffer_destroy(buf);
    hb_font_destroy(font);
  }
  // Seven letters should give seven glyphs. Advances are in 64ths of a pixel, hence the division.
  report(glyphs == 7 && advance > 0, "harfbuzz",
         "shaped 'Mobbity' into " + std::to_string(glyphs) + " glyphs, " + std::to_string(advance / 64) +
             " px wide, harfbuzz " + hb_version_string());
  // The face goes before the library that owns it.
  if (face) FT_Done_Face(face);
  if (ft) FT_Done_FreeType(ft);
}

void checkTtf() {
  int hbMajor = 0, hbMinor = 0, hbPatch = 0;
  TTF_GetHarfBuzzVersion(&hbMajor, &hbMinor, &hbPatch);
  TTF_Font* font = TTF_Init() == 0 ? TTF_OpenFont(kFont, 48) : nullptr;
  SDL_Surface* text = font ? TTF_RenderUTF8_Blended(font, "Mobbity", SDL_Color{255, 255, 255, 255}) : nullptr;
  int inked = 0;
  if (text && SDL_LockSurface(text) == 0) {
    for (int y = 0; y < text->h; ++y) {
      // The pitch counts bytes, so the row is found through a byte pointer before it is read as
      // 32-bit pixels. Blended text is ARGB, so the top byte is the alpha.
      const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(text->pixels) + y * text->pitch);
      for (int x = 0; x < text->w; ++x) inked += (row[x] >> 24) > 128;
    }
    SDL_UnlockSurface(text);
  }
  report(text && inked > 200 && hbMajor > 0, "SDL_ttf",
         text ? "rendered 'Mobbity' " + std::to_string(text->w) + "x" + std::to_string(text->h) + ", " +
                    std::to_string(inked) + " pixels inked, with harfbuzz " + std::to_string(hbMajor) + "." +
                    std::to_string(hbMinor)
              : std::string(TTF_GetError()));
  SDL_FreeSurface(text);
  if (font) TTF_CloseFont(font);
  TTF_Quit();
}

// Forty silent MPEG-1 layer III frames (128 kbit/s, 44.1 kHz, mono): a real MP3 for the decoder.
std::vector<unsigned char> silentMp3() {
  const size_t frameBytes = 144 * 128000 / 44100;  // 417, no padding
  std::vector<unsigned char> mp3;
  for (int f = 0; f < 40; ++f) {
    const unsigned char header[4] = {0xFF, 0xFB, 0x90, 0xC0};
    mp3.insert(mp3.end(), header, header + 4);
    // Pads the frame to its full 417 bytes, 4 of header and 413 zeros, so that the next header
    // starts where the decoder looks for it. Forty frames make 16680 bytes.
    mp3.resize(mp3.size() + frameBytes - 4, 0);  // side information and main data: all zero
  }
  return mp3;
}

void checkMixer() {
  int flags = Mix_Init(MIX_INIT_MP3);
  // Decoding needs an open device (its format is the target); under node it is a stand-in.
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    // Without a device the decoding and output checks below are not run, so this counts as a
    // single failure.
    report(false, "SDL_mixer", std::string("Mix_OpenAudio: ") + Mix_GetError());
    return;
  }
  std::string decoders;
  bool mp3 = false;
  for (int i = 0; i < Mix_GetNumMusicDecoders(); ++i) {
    decoders += std::string(i ? ", " : "") + Mix_GetMusicDecoder(i);
    mp3 = mp3 || std::strcmp(Mix_GetMusicDecoder(i), "MP3") == 0;
  }
  report((flags & MIX_INIT_MP3) && mp3, "SDL_mixer",
         "Mix_Init(MIX_INIT_MP3) = " + std::to_string(flags) + ", music decoders: " + decoders + ", audio driver " +
             (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "none"));

  std::vector<unsigned char> mp3Bytes = silentMp3();
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(mp3Bytes.data(), static_cast<int>(mp3Bytes.size())), 1);
  // Starts false for a null chunk, and one nonzero byte turns it false for good.
  bool silent = chunk != nullptr;
  for (Uint32 i = 0; chunk && i < chunk->alen; ++i) silent = silent && chunk->abuf[i] == 0;
  // 40 frames of 1152 samples, as 16-bit stereo: 184320 bytes.
  report(chunk && chunk->alen == 40 * 1152 * 4 && silent, "MP3 decoding",
         chunk ? "decoded " + std::to_string(chunk->alen) + " bytes of silence from " +
                     std::to_string(mp3Bytes.size()) + " bytes of MP3"
               : std::string(Mix_GetError()));
  if (chunk) Mix_FreeChunk(chunk);

  // A square wave played on a channel reaches the page's audio buffer through SDL's callback.
  std::vector<Sint16> tone(2 * 4410);
  // i / 2 is the stereo frame, so both channels get the same value. A period of 100 frames at
  // 44100 Hz is a 441 Hz tone, and 4410 frames last 0.1 s.
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = (i / 2) % 100 < 50 ? 12000 : -12000;
  // The chunk plays straight from the tone vector without copying it, so the vector must live
  // until the channel is halted.
  Mix_Chunk* beep = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(tone.data()), tone.size() * sizeof(Sint16));
  int channel = beep ? Mix_PlayChannel(-1, beep, 0) : -1;
  // Must follow the start of the channel. Without a pullAudio hook the result is -1, which fails
  // the check; the tone's own peak is 12000 / 32768, about 0.37, above the 0.2 asked for.
  double peak = EM_ASM_DOUBLE({ return Module['pullAudio'] ? Module['pullAudio']() : -1; });
  report(channel >= 0 && peak > 0.2, "SDL audio output",
         "a playing channel peaks at " + std::to_string(peak) + " in the web audio buffer");
  Mix_HaltChannel(-1);
  if (beep) Mix_FreeChunk(beep);
  Mix_CloseAudio();
}

#ifdef __EMSCRIPTEN_PTHREADS__
// Adds to what is already there, so the caller must start from 0. The 7 comes back as the thread's
// status, showing that the return value gets through too.
int addUp(void* data) {
  int* n = static_cast<int*>(data);
  for (int i = 1; i <= 100; ++i) *n += i;
  return 7;
}

void checkThread() {
  int sum = 0, status = 0;
  SDL_Thread* t = SDL_CreateThread(addUp, "check", &sum);
  // Waiting ends the thread before sum is read, so no lock is needed, and it keeps the local
  // variable alive while the thread writes to it.
  if (t) SDL_WaitThread(t, &status);
  report(t && sum == 5050 && status == 7, "SDL threads", t ? "a thread summed 1..100 to " + std::to_string(sum)
                                                            : std::string(SDL_GetError()));
}
#endif

}  // namespace

int main(int, char**) {
  SDL_version v;
  SDL_GetVersion(&v);
  // Starts no subsystem; opening the mixer's device brings up audio later.
  report(SDL_Init(0) == 0, "SDL",
         "SDL_Init(0), SDL " + std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch));
  checkPng();
  checkXml();
  checkJson();
  checkFreeTypeAndHarfbuzz();
  checkTtf();
  checkMixer();
#ifdef __EMSCRIPTEN_PTHREADS__
  checkThread();
#endif
  Mix_Quit();
  SDL_Quit();
  std::printf("sysroot check: %d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
