/*
 * Turns short texts from content into shared meshes and materials and into post-processing
 * profiles, and writes materials and profiles back in the same language. Resolve looks first among
 * the objects registered by name, then among those already made from the same text, and then
 * parses the text, builds the object and remembers it. The tables are function-local statics
 * shared by the functions here, so two callers with the same text get one object. Profiles have no
 * table and are new on each parse. Parsers refuse a text whole: on a bad word they return null and
 * store nothing, with the reason going to the optional error string.
 */
#include "platform/render/RenderLibrary.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <vector>

#include <fmt/core.h>

#include "platform/core/StaticResets.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFile.h"
#include "platform/render/ProceduralTextures.h"

namespace fw {
namespace {

// The transparent comparator lets find take a string_view without building a std::string. Keys are
// owned strings because the text a caller passes in may not outlive the call.
template <class T>
using Table = std::map<std::string, std::shared_ptr<T>, std::less<>>;

// Meshes registered by name through MeshLibrary::Add. Like the tables below, it is built on first
// call, so code that runs during static initialization can already use it.
Table<Mesh>& Meshes() {
  static Table<Mesh> table;
  return table;
}
// Meshes and materials made from text, kept so the same text gives the same object.
Table<Mesh>& MadeMeshes() {
  static Table<Mesh> table;
  return table;
}
Table<Material>& Materials() {
  static Table<Material> table;
  return table;
}
// Materials built by Resolve, keyed by their exact text: two spellings of the same settings, such
// as a different word order, are two entries and two objects.
Table<Material>& MadeMaterials() {
  static Table<Material> table;
  return table;
}
// Pattern textures keyed by pattern and optional seed. TextureText searches this table backwards
// to find the text of a texture.
Table<Texture>& MadeTextures() {
  static Table<Texture> table;
  return table;
}

// The shared meshes and materials made from text, which components may write into (a
// scrolling texture moves its material's offset). Names added to the libraries are
// registrations and stay; the procedural textures stay too: each is what its text makes, and
// nothing writes into one.
[[maybe_unused]] const bool kResetWithTestWorld = StaticResets::Add([] {
  // Clearing drops just the table's references. An object still held elsewhere lives on, while the
  // next Resolve of its text builds a fresh one.
  MadeMeshes().clear();
  MadeMaterials().clear();
});

// Cuts text at the separator, trims spaces and tabs around each piece and drops empty ones. " a ;
// b c " split at ';' gives "a" and "b c", since inner blanks stay when the separator is not a
// space. "1,,2" split at ',' gives two pieces. The views point into text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator = ' ') {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == separator || text[i] == ' ' || text[i] == '\t'))
      ++i;
    size_t start = i;
    // With a space as separator a tab ends a word too; with ',' or ';' a tab is part of the piece
    // until the trim below.
    while (i < text.size() && text[i] != separator && !(separator == ' ' && text[i] == '\t'))
      ++i;
    size_t end = i;
    while (end > start && (text[end - 1] == ' ' || text[end - 1] == '\t'))
      --end;
    // After trailing separators start is already at the end of the text, and there is no piece to
    // add.
    if (end > start) out.push_back(text.substr(start, end - start));
  }
  return out;
}

// Accepts a word only when the whole of it is one finite number: "1.5x" stops short of the end,
// and "inf" and "nan" parse but fail the isfinite test. from_chars ignores the locale and takes no
// leading '+' or blank. out may have been written even when the result is false, so callers must
// drop it then.
bool ParseFloat(std::string_view word, float& out) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// "a,b,c" into up to n floats; false unless exactly `need` (or, when need is 0, 1..n) parse.
bool ParseFloats(std::string_view text, float* out, size_t need) {
  std::vector<std::string_view> parts = Split(text, ',');
  // The count is checked before anything is written, so out needs room for exactly need floats and
  // a text with more parts cannot run past it.
  if (parts.size() != need) return false;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (!ParseFloat(parts[i], out[i])) return false;
  }
  return true;
}

// to_chars without a precision writes the shortest text that reads back as the same float, 0.1f as
// "0.1", so values survive a trip through DescribeProfile and ParseProfile unchanged.
std::string Number(float v) {
  char buffer[32];
  auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, ec == std::errc() ? ptr : buffer);
}

// Joins with commas and no blanks, {1, 0.5, 0} as "1,0.5,0". A blank would break the list into
// several words when Split reads the text again.
std::string Numbers(std::initializer_list<float> values) {
  std::string out;
  for (float v : values) {
    if (!out.empty()) out += ',';
    out += Number(v);
  }
  return out;
}

// A count written as a number (segments, cells). The builders clamp counts to what they can
// make; a float beyond int's range has no int to clamp, so it is held in range first.
int Count(float v) {
  return static_cast<int>(std::clamp(v, -1e6f, 1e6f));
}

// Returns false whatever happens, so a caller can report and fail in one step. error may be null,
// and then the reason is dropped.
bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

// Builds the geometry for a shape name followed by numbers. All words after the name are parsed
// before the name is looked at, then the matching line checks how many there are and fills the
// missing ones with defaults. "cylinder 0.5 2" has two numbers, so at(2, 24) supplies 24 as the
// third argument. w must hold at least one word, and error must start out empty.
std::optional<MeshData> Shape(const std::vector<std::string_view>& w, std::string* error) {
  std::vector<float> n;
  for (size_t i = 1; i < w.size(); ++i) {
    float v;
    if (!ParseFloat(w[i], v)) {
      Fail(error, fmt::format("'{}' is not a number", w[i]));
      return std::nullopt;
    }
    n.push_back(v);
  }
  auto at = [&](size_t i, float fallback) { return i < n.size() ? n[i] : fallback; };
  // Runs only after the name has matched, because it stands to the right of the &&. On a wrong
  // count it records the reason, and control falls through the remaining names to the end of the
  // function.
  auto count = [&](size_t lo, size_t hi) {
    if (n.size() < lo || n.size() > hi) {
      Fail(error, fmt::format("'{}' takes {} to {} numbers", w[0], lo, hi));
      return false;
    }
    return true;
  };
  const std::string_view s = w[0];
  if (s == "box" && count(3, 4)) return MeshBuilder::Box({n[0], n[1], n[2]}, at(3, 0));
  if (s == "wedge" && count(3, 4)) return MeshBuilder::Wedge({n[0], n[1], n[2]}, at(3, 0));
  if (s == "cylinder" && count(2, 3)) {
    return MeshBuilder::Cylinder(n[0], n[1], Count(at(2, 24)));
  }
  if (s == "sphere" && count(1, 3)) {
    return MeshBuilder::Sphere(n[0], Count(at(1, 24)), Count(at(2, 16)));
  }
  if (s == "capsule" && count(2, 2)) return MeshBuilder::Capsule(n[0], n[1]);
  if (s == "torus" && count(2, 3)) return MeshBuilder::Torus(n[0], n[1], 48, 16, at(2, 360));
  if (s == "ring" && count(3, 6)) {
    return MeshBuilder::Ring(n[0], n[1], n[2], at(3, 360), 64, at(4, 0), at(5, 0));
  }
  if (s == "roundedbox" && count(4, 4)) return MeshBuilder::RoundedBox({n[0], n[1], n[2]}, n[3]);
  if (s == "plane" && count(2, 5)) {
    return MeshBuilder::Plane(n[0], n[1], Count(at(2, 1)), Count(at(3, 1)), at(4, 0));
  }
  if (s == "quad" && count(2, 2)) return MeshBuilder::Quad(n[0], n[1]);
  // Reached both for an unknown name and for a known one with a wrong count. The empty test keeps
  // the more exact message that count has already stored.
  if (error && error->empty()) *error = fmt::format("'{}' is not a mesh name or shape", s);
  return std::nullopt;
}

// Reads "pattern" or "pattern/seed", so "asphalt/7" is the asphalt pattern with seed 7. The cache
// goes by text: "asphalt" and "asphalt/1" are two textures although both use seed 1, the default.
// Returns null for an unknown name or a bad seed, and the caller words the error.
std::shared_ptr<Texture> PatternTexture(std::string_view text) {
  auto& made = MadeTextures();
  if (auto it = made.find(text); it != made.end()) return it->second;
  std::string_view name = text;
  ProceduralTextureOptions options;
  if (size_t slash = text.find('/'); slash != std::string_view::npos) {
    name = text.substr(0, slash);
    float seed;
    // Seeds are 32-bit: a larger number has no seed to become.
    if (!ParseFloat(text.substr(slash + 1), seed) || seed < 0 || seed >= 4294967296.0f) {
      return nullptr;
    }
    // The cast drops a fraction, so 2.7 becomes seed 2. The range test above must come first,
    // since converting a float that does not fit the integer type is undefined.
    options.seed = static_cast<uint32_t>(seed);
  }
  std::optional<ProceduralPattern> pattern = ProceduralPatternFromName(name);
  if (!pattern) return nullptr;
  auto texture = MakeProceduralTexture(*pattern, options);
  made.emplace(std::string(text), texture);
  return texture;
}

// Finds a texture by identity, not by content. The result is empty for a texture that
// PatternTexture did not make, and Describe then writes no texture word.
std::string TextureText(const std::shared_ptr<Texture>& texture) {
  for (const auto& [text, t] : MadeTextures()) {
    if (t == texture) return text;
  }
  return "";
}

// These words must stay the ones MaterialLibrary::Resolve accepts as the first word, or described
// materials could not be read back.
const char* ShaderName(ShaderKind k) {
  return k == ShaderKind::Unlit ? "unlit" : k == ShaderKind::Particles ? "particles" : "lit";
}

}  // namespace

// Registers a mesh, replacing an earlier one of that name for later lookups; holders of the old
// one keep it. A mesh that already has a name keeps it, unlike a material in MaterialLibrary::Add.
void MeshLibrary::Add(const std::string& name, std::shared_ptr<Mesh> mesh) {
  if (mesh && mesh->name().empty()) mesh->SetName(name);
  // The pointer is moved away here, so naming the mesh has to come before.
  Meshes()[name] = std::move(mesh);
}

void MeshLibrary::Clear() {
  Meshes().clear();
  MadeMeshes().clear();
}

std::shared_ptr<Mesh> MeshLibrary::Resolve(std::string_view text, std::string* error) {
  // Registered names win over everything else, so a mesh registered as "box 1 1 1" would be
  // returned instead of the built shape.
  if (auto it = Meshes().find(text); it != Meshes().end()) return it->second;
  auto& made = MadeMeshes();
  if (auto it = made.find(text); it != made.end()) return it->second;
  std::shared_ptr<Mesh> mesh;
  // rfind with position 0 tests just the start of the text. The five characters of "file:" are cut
  // off to leave the path.
  if (text.rfind("file:", 0) == 0) {
    MeshData data;
    std::string why;
    if (!LoadMeshFile(std::string(text.substr(5)), data, nullptr, &why)) {
      Fail(error, why);
      return nullptr;
    }
    mesh = Mesh::Create(std::move(data), std::string(text));
  } else {
    std::vector<std::string_view> words = Split(text);
    if (words.empty()) {
      Fail(error, "no mesh named");
      return nullptr;
    }
    // Shape needs an empty string it can write to, whereas the caller's error may be null or hold
    // older text.
    std::string why;
    std::optional<MeshData> data = Shape(words, &why);
    if (!data) {
      Fail(error, why);
      return nullptr;
    }
    mesh = Mesh::Create(std::move(*data), std::string(text));
  }
  // Stored on success alone, so a file that failed to load is tried again next time. One that
  // loaded is not read again until the table is cleared.
  made.emplace(std::string(text), mesh);
  return mesh;
}

void MaterialLibrary::Add(const std::string& name, std::shared_ptr<Material> material) {
  // The name is overwritten even if the material had one, because Describe looks a registered
  // material up by it.
  if (material) material->name = name;
  Materials()[name] = std::move(material);
}

std::shared_ptr<Material> MaterialLibrary::Find(std::string_view name) {
  auto it = Materials().find(name);
  return it == Materials().end() ? nullptr : it->second;
}

void MaterialLibrary::Clear() {
  Materials().clear();
  MadeMaterials().clear();
}

// Gives text that Resolve can read: the registered name, else the text the material was made from,
// else the shader word followed by the settings that matter. A queue of 3000, for instance, adds "
// queue=3000".
std::string MaterialLibrary::Describe(const Material& m) {
  // The pointer is compared as well, because another material may carry a registered name without
  // being the registered object.
  if (auto found = Find(m.name); found && found.get() == &m) return m.name;
  for (const auto& [text, made] : MadeMaterials()) {
    if (made.get() == &m) return text;
  }
  // Defaults are taken for the same shader, since Resolve starts from such a material too and a
  // setting left out must mean the same on both sides. The value is copied because the temporary
  // shared_ptr is gone after this statement.
  const Material defaults = *Material::Create("", m.shader);
  std::string out = ShaderName(m.shader);
  const Color& c = m.color;
  if (!(c == defaults.color)) out += " color=" + Numbers({c.r, c.g, c.b, c.a});
  if (m.mainTexture) {
    std::string t = TextureText(m.mainTexture);
    if (!t.empty()) out += " texture=" + t;
  }
  if (!(m.mainTextureScale == defaults.mainTextureScale)) {
    out += " tiling=" + Numbers({m.mainTextureScale.x, m.mainTextureScale.y});
  }
  if (!(m.mainTextureOffset == defaults.mainTextureOffset)) {
    out += " offset=" + Numbers({m.mainTextureOffset.x, m.mainTextureOffset.y});
  }
  const Color& e = m.emissionColor;
  if (!(e == defaults.emissionColor)) out += " emission=" + Numbers({e.r, e.g, e.b});
  if (m.emissionUsesBaseMap) out += " emissionmap";
  if (m.smoothness != defaults.smoothness) out += " smoothness=" + Number(m.smoothness);
  if (m.specular != defaults.specular) out += " specular=" + Number(m.specular);
  if (m.surface == SurfaceType::Transparent && defaults.surface != SurfaceType::Transparent) {
    out += " transparent";
  }
  if (m.blend == BlendMode::Additive) out += " additive";
  if (m.alphaCutoff > 0) out += " cutoff=" + Number(m.alphaCutoff);
  if (m.cull == CullMode::Off && defaults.cull != CullMode::Off) out += " twosided";
  if (m.renderQueue >= 0) out += " queue=" + std::to_string(m.renderQueue);
  return out;
}

// Takes a registered name, or a shader word followed by settings, either key=value or bare flags.
// Settings apply from left to right, so a repeated key ends with its last value.
std::shared_ptr<Material> MaterialLibrary::Resolve(std::string_view text, std::string* error) {
  if (auto found = Find(text)) return found;
  auto& made = MadeMaterials();
  if (auto it = made.find(text); it != made.end()) return it->second;
  std::vector<std::string_view> w = Split(text);
  if (w.empty()) {
    Fail(error, "no material named");
    return nullptr;
  }
  ShaderKind shader;
  if (w[0] == "lit")
    shader = ShaderKind::Lit;
  else if (w[0] == "unlit")
    shader = ShaderKind::Unlit;
  else if (w[0] == "particles")
    shader = ShaderKind::Particles;
  else {
    Fail(error, fmt::format("'{}' is not a material name or shader", w[0]));
    return nullptr;
  }
  auto m = Material::Create(std::string(text), shader);
  for (size_t i = 1; i < w.size(); ++i) {
    const size_t eq = w[i].find('=');
    const std::string_view key = w[i].substr(0, eq);
    // Without '=' the key is the whole word and the value is empty. The flags below also test eq,
    // so "transparent=1" is refused while "transparent" is taken.
    const std::string_view value = eq == std::string_view::npos ? "" : w[i].substr(eq + 1);
    float f[4];
    bool ok = true;
    if (key == "color") {
      // Four numbers, or three with alpha set to 1: "1,0,0" becomes (1, 0, 0, 1). The comma
      // expression makes the assignment count as true.
      ok = ParseFloats(value, f, 4) || (ParseFloats(value, f, 3) && ((f[3] = 1), true));
      if (ok) m->color = Color(f[0], f[1], f[2], f[3]);
    } else if (key == "texture") {
      m->mainTexture = PatternTexture(value);
      ok = m->mainTexture != nullptr;
    } else if (key == "tiling" && (ok = ParseFloats(value, f, 2))) {
      m->mainTextureScale = {f[0], f[1]};
    } else if (key == "offset" && (ok = ParseFloats(value, f, 2))) {
      m->mainTextureOffset = {f[0], f[1]};
    } else if (key == "emission" && (ok = ParseFloats(value, f, 3))) {
      m->emissionColor = Color(f[0], f[1], f[2], 1);
    } else if (key == "emissionmap" && eq == std::string_view::npos) {
      m->emissionUsesBaseMap = true;
    } else if (key == "smoothness" && (ok = ParseFloat(value, f[0]))) {
      m->smoothness = f[0];
    } else if (key == "specular" && (ok = ParseFloat(value, f[0]))) {
      m->specular = f[0];
    } else if (key == "transparent" && eq == std::string_view::npos) {
      m->surface = SurfaceType::Transparent;
    } else if (key == "additive" && eq == std::string_view::npos) {
      m->blend = BlendMode::Additive;
    } else if (key == "cutoff" && (ok = ParseFloat(value, f[0]))) {
      m->alphaCutoff = f[0];
    } else if (key == "twosided" && eq == std::string_view::npos) {
      m->cull = CullMode::Off;
    } else if (key == "queue" && (ok = ParseFloat(value, f[0])) && f[0] >= 0 && f[0] < 10000) {
      m->renderQueue = static_cast<int>(f[0]);
    } else {
      ok = false;
    }
    if (!ok) {
      Fail(error, fmt::format("material setting '{}' is not understood", w[i]));
      return nullptr;
    }
  }
  // Entered after the last setting has passed, so a half-configured material never gets into the
  // table.
  made.emplace(std::string(text), m);
  return m;
}

// Writes the effects a profile holds in a fixed order, joined by "; ". Unlike
// MaterialLibrary::Describe it writes numbers even at their defaults: a fresh DepthOfField gives
// "dof focus=10 focal=50 aperture=5.6". A switched-off effect is still written, with " off" at its
// end, because holding it and having it active are separate things. A profile without effects
// gives empty text.
std::string DescribeProfile(const PostProcessProfile& p) {
  std::vector<std::string> parts;
  auto state = [](const PostEffect& e) { return e.active ? std::string() : " off"; };
  if (const Bloom* b = p.TryGet<Bloom>()) {
    parts.push_back("bloom threshold=" + Number(b->threshold) +
                    " intensity=" + Number(b->intensity) + " scatter=" + Number(b->scatter) +
                    " tint=" + Numbers({b->tint.r, b->tint.g, b->tint.b}) +
                    (b->downscale == BloomDownscale::Quarter ? " quarter" : "") + state(*b));
  }
  if (const Vignette* v = p.TryGet<Vignette>()) {
    parts.push_back("vignette intensity=" + Number(v->intensity) + " smoothness=" +
                    Number(v->smoothness) + " center=" + Numbers({v->center.x, v->center.y}) +
                    " color=" + Numbers({v->color.r, v->color.g, v->color.b}) +
                    (v->rounded ? " rounded" : "") + state(*v));
  }
  if (const ColorAdjustments* c = p.TryGet<ColorAdjustments>()) {
    parts.push_back("color exposure=" + Number(c->postExposure) +
                    " contrast=" + Number(c->contrast) + " saturation=" + Number(c->saturation) +
                    " filter=" + Numbers({c->colorFilter.r, c->colorFilter.g, c->colorFilter.b}) +
                    state(*c));
  }
  if (const Tonemapping* t = p.TryGet<Tonemapping>()) {
    parts.push_back(std::string("tonemapping ") +
                    (t->mode == TonemappingMode::Filmic    ? "filmic"
                     : t->mode == TonemappingMode::Neutral ? "neutral"
                                                           : "none") +
                    state(*t));
  }
  if (const DepthOfField* d = p.TryGet<DepthOfField>()) {
    parts.push_back("dof focus=" + Number(d->focusDistance) + " focal=" + Number(d->focalLength) +
                    " aperture=" + Number(d->aperture) + state(*d));
  }
  std::string out;
  for (const std::string& s : parts) {
    if (!out.empty()) out += "; ";
    out += s;
  }
  return out;
}

// Reads effects separated by ';', each a name and its settings. Fields not mentioned keep the
// defaults of the effect's struct, and empty text gives a profile with no effects, not null.
// Naming an effect twice changes the same one, since Add returns the effect already there.
std::shared_ptr<PostProcessProfile> ParseProfile(std::string_view text, std::string* error) {
  auto profile = std::make_shared<PostProcessProfile>();
  for (std::string_view effect : Split(text, ';')) {
    std::vector<std::string_view> w = Split(effect);
    if (w.empty()) continue;
    PostEffect* base = nullptr;
    // The first pass adds the effect and goes straight on to w[1]. The bound includes w.size() so
    // that a name alone, as in "bloom", still gets a pass.
    for (size_t i = 1; i <= w.size(); ++i) {
      // The effect's name first, then its settings.
      if (i == 1) {
        if (w[0] == "bloom")
          base = &profile->Add<Bloom>();
        else if (w[0] == "vignette")
          base = &profile->Add<Vignette>();
        else if (w[0] == "color")
          base = &profile->Add<ColorAdjustments>();
        else if (w[0] == "tonemapping")
          base = &profile->Add<Tonemapping>();
        else if (w[0] == "dof")
          base = &profile->Add<DepthOfField>();
        else {
          Fail(error, fmt::format("'{}' is not a post-processing effect", w[0]));
          return nullptr;
        }
        if (i == w.size()) break;
      }
      if (i >= w.size()) break;
      const std::string_view word = w[i];
      const size_t eq = word.find('=');
      const std::string_view key = word.substr(0, eq);
      const std::string_view value = eq == std::string_view::npos ? "" : word.substr(eq + 1);
      float f[4];
      bool ok = true;
      // Checked before the effects' own keys, so it works for all of them through the shared base.
      // Effects start active, which is why there is no word for on.
      if (key == "off") {
        base->active = false;
      } else if (Bloom* b = w[0] == "bloom" ? profile->TryGet<Bloom>() : nullptr) {
        // Values are parsed straight into the effect. A failed parse may leave a field changed,
        // which does no harm because the whole profile is then thrown away.
        if (key == "threshold")
          ok = ParseFloat(value, b->threshold);
        else if (key == "intensity")
          ok = ParseFloat(value, b->intensity);
        else if (key == "scatter")
          ok = ParseFloat(value, b->scatter);
        else if (key == "tint" && (ok = ParseFloats(value, f, 3)))
          b->tint = Color(f[0], f[1], f[2], 1);
        else if (key == "quarter")
          b->downscale = BloomDownscale::Quarter;
        else
          ok = false;
      } else if (Vignette* v = w[0] == "vignette" ? profile->TryGet<Vignette>() : nullptr) {
        if (key == "intensity")
          ok = ParseFloat(value, v->intensity);
        else if (key == "smoothness")
          ok = ParseFloat(value, v->smoothness);
        else if (key == "center" && (ok = ParseFloats(value, f, 2)))
          v->center = {f[0], f[1]};
        else if (key == "color" && (ok = ParseFloats(value, f, 3)))
          v->color = Color(f[0], f[1], f[2], 1);
        else if (key == "rounded")
          v->rounded = true;
        else
          ok = false;
      } else if (ColorAdjustments* c =
                     w[0] == "color" ? profile->TryGet<ColorAdjustments>() : nullptr) {
        if (key == "exposure")
          ok = ParseFloat(value, c->postExposure);
        else if (key == "contrast")
          ok = ParseFloat(value, c->contrast);
        else if (key == "saturation")
          ok = ParseFloat(value, c->saturation);
        else if (key == "filter" && (ok = ParseFloats(value, f, 3)))
          c->colorFilter = Color(f[0], f[1], f[2], 1);
        else
          ok = false;
      } else if (Tonemapping* t =
                     w[0] == "tonemapping" ? profile->TryGet<Tonemapping>() : nullptr) {
        if (key == "neutral")
          t->mode = TonemappingMode::Neutral;
        else if (key == "filmic")
          t->mode = TonemappingMode::Filmic;
        else if (key == "none")
          t->mode = TonemappingMode::None;
        else
          ok = false;
      } else if (DepthOfField* d = w[0] == "dof" ? profile->TryGet<DepthOfField>() : nullptr) {
        if (key == "focus")
          ok = ParseFloat(value, d->focusDistance);
        else if (key == "focal")
          ok = ParseFloat(value, d->focalLength);
        else if (key == "aperture")
          ok = ParseFloat(value, d->aperture);
        else
          ok = false;
      }
      // One bad word refuses the whole text: "bloom glow=1" reports that 'glow=1' is not a setting
      // of bloom.
      if (!ok) {
        Fail(error, fmt::format("'{}' is not a setting of {}", word, w[0]));
        return nullptr;
      }
    }
  }
  return profile;
}

bool ReflectCustom<std::shared_ptr<Mesh>>::FromText(std::shared_ptr<Mesh>& mesh,
                                                    std::string_view text) {
  // Empty text stands for no mesh and succeeds. Text that cannot be resolved returns false and
  // leaves the field as it was.
  if (text.empty()) {
    mesh = nullptr;
    return true;
  }
  auto found = MeshLibrary::Resolve(text);
  if (!found) return false;
  mesh = std::move(found);
  return true;
}

bool ReflectCustom<std::shared_ptr<Material>>::FromText(std::shared_ptr<Material>& material,
                                                        std::string_view text) {
  if (text.empty()) {
    material = nullptr;
    return true;
  }
  // Fields with the same text share one material, so a change made through one of them shows in
  // the others.
  auto found = MaterialLibrary::Resolve(text);
  if (!found) return false;
  material = std::move(found);
  return true;
}

bool ReflectCustom<std::shared_ptr<PostProcessProfile>>::FromText(
    std::shared_ptr<PostProcessProfile>& profile, std::string_view text) {
  // Empty text has no special case here: it parses to a profile without effects. Each field gets a
  // profile of its own, and a failed parse leaves the old one in place.
  auto parsed = ParseProfile(text);
  if (!parsed) return false;
  profile = std::move(parsed);
  return true;
}

}  // namespace fw
