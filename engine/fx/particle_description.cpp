// Particle description files: what a particle system emits, how its particles move and how they look
// over their lives. This file parses them and keeps each file's description once per path.
//
// A description is an Apple property list (XML) holding one dictionary of keys and values:
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <plist version="1.0">
//   <dict>
//     <key>duration</key>     <real>0.1</real>
//     <key>maxParticles</key> <integer>24</integer>
//     <key>life</key>         <real>0.6</real>
//     <key>additive</key>     <true/>
//     <key>texture</key>      <string>img/particles/particle1.png</string>
//   </dict>
//   </plist>
//
// Values are <real> (a decimal number such as 0.25, -40 or 1e-3), <integer>, <string>, <true/> and
// <false/>. A number key takes a <real> or an <integer>; the integer key takes an <integer> or a whole
// <real>; the boolean key takes <true/> or <false/>; the string key takes a <string>. Each <key> is
// followed by its value and appears once. Keys this parser does not know are ignored and listed in
// the description's `unknownKeys` (the asset tests require none, which catches misspelt keys).
// Anything else makes the file malformed: no <plist> root or no <dict> in it, a key without a value,
// another value kind (<array>, <dict>, <data>, <date>), a value of the wrong kind or not a finite
// number, a required key missing, or a value out of range. A system built from a malformed (or
// missing) file is empty.
//
// Units: seconds; points in the system's own coordinate space (y up); degrees; colour channels 0..1.
// "Variance" keys spread a value: each particle draws value + variance * u with u uniform in [-1, 1).
// Variances are never negative. No number lies beyond ±1000000, and counts, times, rates and sizes
// keep to the ranges below (ParticleLimits: the pack's largest bursts with room for about twice as
// much), so a typing slip (1e20 particles a second, a life of an hour or of a nanosecond) is refused
// when the file is read instead of stalling the frames that would run it.
//
//   duration         required  seconds the system emits, 0.01..0.5; -1 emits until stopped
//   maxParticles     required  integer, 1..200: most particles alive at once; emission beyond it is
//                              dropped
//   emissionRate               particles per second, above 0 and at most 750; default
//                              maxParticles / duration, i.e. a burst emits maxParticles evenly over
//                              its duration (maxParticles / life for a system without an end), which
//                              must keep to the same limit
//   life             required  seconds a particle lives, at least 0.01, and with lifeVariance at
//                              most 3
//   positionVarianceX, positionVarianceY
//                              birth point: the origin moved by up to ± these, uniform in a box
//   angle, angleVariance       direction of launch, degrees counter-clockwise from +x (90 = up)
//   speed, speedVariance       launch speed, points per second
//   gravityX, gravityY         constant acceleration of every particle, points/s² (gravityY < 0 falls)
//   radialAcceleration, radialAccelerationVariance
//                              acceleration along the line from the origin out through the particle
//                              (negative pulls it back), points/s²
//   tangentialAcceleration, tangentialAccelerationVariance
//                              acceleration perpendicular to that line, counter-clockwise, points/s²
//   drag                       air resistance, 1/s: velocity decays as exp(-drag * t); 0 for none
//   startSize, startSizeVariance
//                              side of the particle's square at birth, points (default 32); with
//                              its variance at most 200
//   endSize, endSizeVariance   side at death, the same limit; without endSize a particle keeps its
//                              start size
//   startSpin, startSpinVariance
//                              rotation at birth, degrees clockwise on screen (like node rotation)
//   endSpin, endSpinVariance   rotation at death; without endSpin a particle keeps its start spin
//   startColorRed, startColorGreen, startColorBlue, startColorAlpha
//                              colour and opacity at birth (default opaque white), each channel with
//                              its own variance key: startColorRedVariance ... startColorAlphaVariance
//   startColorPalette          string of colours "#rrggbb", separated by spaces or commas: each
//                              particle's start red, green and blue are one of them, picked at random
//                              (then spread by the startColor...Variance keys); excludes the keys
//                              startColorRed, startColorGreen and startColorBlue
//   endColorRed, endColorGreen, endColorBlue, endColorAlpha (and their ...Variance keys)
//                              colour at death, channel by channel: a channel without its key keeps
//                              the particle's start value (so endColorAlpha 0 alone fades out)
//   colorHold                  0..1 (default 0): the fraction of its life a particle keeps its start
//                              colour and opacity before they move to the end values, so a burst can
//                              stay bright and fade only at the end
//   additive                   boolean: additive blending (glows brighten what is below), default
//                              normal alpha blending
//   texture                    string: asset path of the particle's picture (relative to the asset
//                              root, like every picture path), used when the caller sets none. The
//                              picture is drawn whole over the particle's square, tinted by its colour.
//
// Between birth and death, size and spin move linearly from their start to their end values, and so
// does the colour after its hold.
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

#include <tinyxml2.h>

#include "engine/core/decimal.h"
#include "engine/core/services.h"
#include "engine/fx/particle_system.h"

namespace eng {

namespace {

using Limits = ParticleLimits;
// The largest number of any key.
constexpr double kMaxMagnitude = 1e6;

std::string number(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

struct Value {
    enum class Kind { Real, Integer, String, Boolean } kind = Kind::Real;
    double number = 0;
    bool boolean = false;
    std::string text;
    int line = 0;
};

const char* kindName(Value::Kind k) {
    switch (k) {
        case Value::Kind::Real: return "<real>";
        case Value::Kind::Integer: return "<integer>";
        case Value::Kind::String: return "<string>";
        case Value::Kind::Boolean: return "<true/> or <false/>";
    }
    return "?";
}

std::string trimmed(const char* text) {
    std::string s = text ? text : "";
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

bool parseInteger(const std::string& s, double& out) {
    if (s.empty()) return false;
    const char* begin = s.data();
    if (*begin == '+') ++begin;
    long long v = 0;
    auto [end, ec] = std::from_chars(begin, s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    out = double(v);
    return true;
}

// Reads the key/value pairs of the plist's dictionary.
bool readDictionary(const std::string& xml, std::map<std::string, Value>& values, std::string& error) {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        error = std::string("not well-formed XML (") + doc.ErrorStr() + ")";
        return false;
    }
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (!root || std::string(root->Name()) != "plist") {
        error = "the root element is not <plist>";
        return false;
    }
    const tinyxml2::XMLElement* dict = root->FirstChildElement();
    if (!dict || std::string(dict->Name()) != "dict" || dict->NextSiblingElement()) {
        error = "<plist> must hold exactly one <dict>";
        return false;
    }
    for (const tinyxml2::XMLElement* e = dict->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const std::string name = e->Name();
        if (name != "key") {
            error = "line " + std::to_string(e->GetLineNum()) + ": expected <key>, found <" + name + ">";
            return false;
        }
        const std::string key = trimmed(e->GetText());
        if (key.empty()) {
            error = "line " + std::to_string(e->GetLineNum()) + ": empty <key>";
            return false;
        }
        const tinyxml2::XMLElement* v = e->NextSiblingElement();
        if (!v || std::string(v->Name()) == "key") {
            error = "key '" + key + "' has no value";
            return false;
        }
        const std::string kind = v->Name();
        Value val;
        val.line = v->GetLineNum();
        const std::string text = trimmed(v->GetText());
        if (kind == "real") {
            val.kind = Value::Kind::Real;
            if (!parseDecimal(text, val.number)) {
                error = "key '" + key + "': '" + text + "' is not a finite number";
                return false;
            }
        } else if (kind == "integer") {
            val.kind = Value::Kind::Integer;
            if (!parseInteger(text, val.number)) {
                error = "key '" + key + "': '" + text + "' is not an integer";
                return false;
            }
        } else if (kind == "string") {
            val.kind = Value::Kind::String;
            val.text = text;
        } else if (kind == "true" || kind == "false") {
            val.kind = Value::Kind::Boolean;
            val.boolean = kind == "true";
        } else {
            error = "key '" + key + "': unsupported value <" + kind + ">";
            return false;
        }
        if (!values.emplace(key, std::move(val)).second) {
            error = "key '" + key + "' appears twice";
            return false;
        }
        e = v;
    }
    return true;
}

// Typed reads of the dictionary, each recording its key as known.
class Reader {
public:
    explicit Reader(std::map<std::string, Value>& values) : values_(values) {}

    // A number key: false (with error) when present with another kind.
    bool number(const char* key, double& out, bool& present) {
        present = false;
        auto it = find(key);
        if (it == values_.end()) return true;
        if (it->second.kind != Value::Kind::Real && it->second.kind != Value::Kind::Integer)
            return wrongKind(key, it->second, "a <real> or <integer>");
        if (std::fabs(it->second.number) > kMaxMagnitude)
            return fail("key '" + std::string(key) + "' (line " + std::to_string(it->second.line) +
                        ") lies outside -1000000..1000000");
        out = it->second.number;
        present = true;
        return true;
    }
    bool number(const char* key, double& out) {
        bool present;
        return number(key, out, present);
    }
    bool variance(const char* key, double& out) {
        if (!number(key, out)) return false;
        if (out < 0) return fail(std::string("key '") + key + "' must not be negative");
        return true;
    }
    bool varied(const std::string& key, Varied& out, bool& present) {
        return number(key.c_str(), out.value, present) && variance((key + "Variance").c_str(), out.variance);
    }
    bool varied(const std::string& key, Varied& out) {
        bool present;
        return varied(key, out, present);
    }
    bool boolean(const char* key, bool& out) {
        auto it = find(key);
        if (it == values_.end()) return true;
        if (it->second.kind != Value::Kind::Boolean) return wrongKind(key, it->second, "<true/> or <false/>");
        out = it->second.boolean;
        return true;
    }
    bool string(const char* key, std::string& out) {
        auto it = find(key);
        if (it == values_.end()) return true;
        if (it->second.kind != Value::Kind::String) return wrongKind(key, it->second, "a <string>");
        out = it->second.text;
        return true;
    }
    bool fail(std::string why) {
        error = std::move(why);
        return false;
    }
    std::vector<std::string> unknownKeys() const {
        std::vector<std::string> out;
        for (const auto& [k, v] : values_)
            if (!known_.count(k)) out.push_back(k);
        return out;
    }

    std::string error;

private:
    std::map<std::string, Value>::const_iterator find(const std::string& key) {
        known_.insert(key);
        return values_.find(key);
    }
    bool wrongKind(const std::string& key, const Value& v, const char* wanted) {
        return fail("key '" + key + "' (line " + std::to_string(v.line) + ") wants " + wanted + ", not " +
                    kindName(v.kind));
    }

    std::map<std::string, Value>& values_;
    std::set<std::string> known_;
};

bool readColor(Reader& rd, const std::string& prefix, RgbaF& value, RgbaF& variance, unsigned* present) {
    static const char* const channels[4] = {"Red", "Green", "Blue", "Alpha"};
    double* values[4] = {&value.r, &value.g, &value.b, &value.a};
    double* variances[4] = {&variance.r, &variance.g, &variance.b, &variance.a};
    for (int i = 0; i < 4; ++i) {
        const std::string key = prefix + channels[i];
        bool here = false;
        if (!rd.number(key.c_str(), *values[i], here)) return false;
        if (here && (*values[i] < 0 || *values[i] > 1)) return rd.fail("key '" + key + "' must lie in 0..1");
        if (!rd.variance((key + "Variance").c_str(), *variances[i])) return false;
        if (here && present) *present |= 1u << i;
    }
    return true;
}

// "#rrggbb" colours separated by spaces or commas.
bool parsePalette(const std::string& text, std::vector<RgbaF>& out) {
    out.clear();
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == ',' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r') {
            ++i;
            continue;
        }
        if (text[i] != '#' || i + 7 > text.size()) return false;
        unsigned rgb = 0;
        auto [end, ec] = std::from_chars(text.data() + i + 1, text.data() + i + 7, rgb, 16);
        if (ec != std::errc() || end != text.data() + i + 7) return false;
        out.push_back({((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, 1});
        i += 7;
        if (i < text.size() && text[i] != ' ' && text[i] != ',' && text[i] != '\t' && text[i] != '\n' &&
            text[i] != '\r')
            return false;
    }
    return !out.empty();
}

struct CacheEntry {
    std::shared_ptr<const ParticleDescription> description;
    std::string error;
};

std::unordered_map<std::string, CacheEntry>& descriptionCache() {
    static std::unordered_map<std::string, CacheEntry> cache;
    return cache;
}

}  // namespace

std::optional<ParticleDescription> parseParticleDescription(const std::string& xml, std::string* error) {
    std::string why;
    std::map<std::string, Value> values;
    auto failed = [&](const std::string& e) -> std::optional<ParticleDescription> {
        if (error) *error = e;
        return std::nullopt;
    };
    if (!readDictionary(xml, values, why)) return failed(why);

    ParticleDescription d;
    Reader rd(values);
    bool hasDuration = false, hasMax = false, hasRate = false, hasLife = false;
    double maxParticles = 0;
    unsigned endChannels = 0, startChannels = 0;
    std::string palette;
    d.startSize.value = 32;
    const bool ok =
        rd.number("duration", d.duration, hasDuration) && rd.number("maxParticles", maxParticles, hasMax) &&
        rd.number("emissionRate", d.emissionRate, hasRate) && rd.varied("life", d.life, hasLife) &&
        rd.variance("positionVarianceX", d.positionVarianceX) &&
        rd.variance("positionVarianceY", d.positionVarianceY) &&
        rd.varied("angle", d.angle) && rd.varied("speed", d.speed) && rd.number("gravityX", d.gravityX) &&
        rd.number("gravityY", d.gravityY) && rd.varied("radialAcceleration", d.radialAcceleration) &&
        rd.varied("tangentialAcceleration", d.tangentialAcceleration) && rd.number("drag", d.drag) &&
        rd.varied("startSize", d.startSize) && rd.varied("endSize", d.endSize, d.hasEndSize) &&
        rd.varied("startSpin", d.startSpin) && rd.varied("endSpin", d.endSpin, d.hasEndSpin) &&
        readColor(rd, "startColor", d.startColor, d.startColorVariance, &startChannels) &&
        readColor(rd, "endColor", d.endColor, d.endColorVariance, &endChannels) &&
        rd.number("colorHold", d.colorHold) && rd.string("startColorPalette", palette) &&
        rd.boolean("additive", d.additive) && rd.string("texture", d.texture);
    if (!ok) return failed(rd.error);

    if (!hasDuration) return failed("the required key 'duration' is missing");
    if (!hasMax) return failed("the required key 'maxParticles' is missing");
    if (!hasLife) return failed("the required key 'life' is missing");
    const std::string seconds = " seconds";
    if (!((d.duration >= Limits::kMinTime && d.duration <= Limits::kMaxDuration) || d.duration == -1))
        return failed("'duration' must lie in " + number(Limits::kMinTime) + ".." + number(Limits::kMaxDuration) +
                      seconds + ", or be -1 for no end");
    if (maxParticles != std::floor(maxParticles)) return failed("'maxParticles' must be a whole number");
    if (maxParticles < 1 || maxParticles > Limits::kMaxParticles)
        return failed("'maxParticles' must lie in 1.." + number(Limits::kMaxParticles));
    d.maxParticles = int(maxParticles);
    if (!(d.life.value >= Limits::kMinTime)) return failed("'life' must be at least " + number(Limits::kMinTime) + seconds);
    if (!(d.life.value + d.life.variance <= Limits::kMaxLife))
        return failed("'life' with its variance must be at most " + number(Limits::kMaxLife) + seconds);
    if (hasRate && !(d.emissionRate > 0 && d.emissionRate <= Limits::kMaxEmissionRate))
        return failed("'emissionRate' must lie above 0 and at most " + number(Limits::kMaxEmissionRate) + " a second");
    if (d.startSize.value < 0 || (d.hasEndSize && d.endSize.value < 0)) return failed("sizes must not be negative");
    if (d.startSize.value + d.startSize.variance > Limits::kMaxSize ||
        (d.hasEndSize && d.endSize.value + d.endSize.variance > Limits::kMaxSize))
        return failed("a size with its variance must be at most " + number(Limits::kMaxSize) + " points");
    if (d.drag < 0) return failed("'drag' must not be negative");
    if (d.colorHold < 0 || d.colorHold > 1) return failed("'colorHold' must lie in 0..1");
    if (!hasRate) {
        d.emissionRate = d.maxParticles / (d.isFinite() ? d.duration : d.life.value);
        if (d.emissionRate > Limits::kMaxEmissionRate)
            return failed(std::string("'maxParticles' over ") + (d.isFinite() ? "'duration'" : "'life'") + " gives " +
                          number(d.emissionRate) + " particles a second, beyond the limit of " +
                          number(Limits::kMaxEmissionRate) + ": give a longer one, or an 'emissionRate'");
    }

    if (values.count("startColorPalette")) {
        if ((startChannels & 7u) != 0)
            return failed("'startColorPalette' and 'startColorRed/Green/Blue' exclude each other");
        if (!parsePalette(palette, d.startPalette))
            return failed("'startColorPalette' wants colours \"#rrggbb\" separated by spaces or commas");
    }
    // An end colour given channel by channel: the channels left out follow the start colour.
    d.endColorChannels = endChannels;
    d.unknownKeys = rd.unknownKeys();
    return d;
}

std::shared_ptr<const ParticleDescription> loadParticleDescription(const std::string& path, std::string* error) {
    TextureCache* textures = services().textures;
    const std::string file = textures ? textures->resolve(path) : path;
    auto& cache = descriptionCache();
    auto it = cache.find(file);
    const bool fresh = it == cache.end();
    if (fresh) {
        CacheEntry entry;
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            entry.error = assetFailure(file);
            if (entry.error.empty()) entry.error = "missing file";
        } else {
            std::ostringstream text;
            text << in.rdbuf();
            std::string why;
            if (auto d = parseParticleDescription(text.str(), &why)) {
                entry.description = std::make_shared<const ParticleDescription>(std::move(*d));
                for (const auto& k : entry.description->unknownKeys)
                    logLine("particle description " + path + ": unknown key '" + k + "' ignored");
            } else {
                entry.error = "malformed: " + why;
                noteAssetFailure(file, entry.error);
            }
        }
        it = cache.emplace(file, std::move(entry)).first;
    }
    const CacheEntry& entry = it->second;
    if (!entry.description) {
        // Reported as a missing asset through the texture cache, which reports each path once (and
        // makes a strict run fail); its handler finds the reason noted above with assetFailure.
        if (textures) {
            textures->reportBroken(path);
        } else if (fresh) {
            logLine("particle description " + path + ": " + entry.error);
        }
        if (error) *error = entry.error;
    }
    return entry.description;
}

}  // namespace eng
