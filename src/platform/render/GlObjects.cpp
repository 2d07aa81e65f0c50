/*
 * Wraps the OpenGL objects the renderer needs: linked programs with cached uniform locations,
 * frame-buffer targets that are rebuilt when their layout changes, and GPU copies of textures.
 * Deletion happens in destructors and in Release, Clear and Collect, so the context that made the
 * objects must still be current then. Much of the code works through GL's current bindings:
 * uniforms go to the program in use, and SetSampling changes whichever texture is bound. Texture
 * copies are keyed by texture id and compared by version, so unchanged textures cost one lookup.
 */
#include "platform/render/GlObjects.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/render/Texture.h"

namespace fw::gl {
namespace {

// The driver's log of a shader or program (they share the shape of the calls).
template <class GetParameter, class GetLog>
std::string InfoLog(GLuint object, GetParameter getParameter, GetLog getLog) {
  // The reported length counts the terminating null and is 0 when there is no log; the minimum of
  // 1 keeps the buffer non-empty.
  GLint length = 0;
  getParameter(object, GL_INFO_LOG_LENGTH, &length);
  std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
  getLog(object, length, nullptr, log.data());
  return log;
}

// Returns 0 on failure, with the shader already deleted and the log in error. On success the
// caller owns the shader and has to delete it.
GLuint Compile(GLenum type, const std::string& source, std::string& error) {
  GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") +
            " shader: " + InfoLog(shader, glGetShaderiv, glGetShaderInfoLog);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// Leaves the new texture bound. Ensure depends on that when it sets the compare mode straight
// afterwards.
GLuint DepthTexture(int width, int height, GLenum internal, GLenum format, GLenum type,
                    GLint filter) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, format, type, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace

Program::~Program() {
  if (id_) glDeleteProgram(id_);
}

// The new program is compiled and linked completely before id_ is replaced, so a failed rebuild
// leaves the previous program and its cached locations in use.
bool Program::Build(std::string_view name, std::string_view vertex, std::string_view fragment,
                    const std::vector<std::string>& defines, std::string& error) {
  // GLSL wants the version directive ahead of everything but comments and blanks, so the defines
  // can only follow it.
  std::string header = "#version 330 core\n";
  for (const std::string& d : defines)
    header += "#define " + d + "\n";
  // Restarts line numbering after the generated header, so that the driver's messages count lines
  // within the source passed in, however many defines there are.
  header += "#line 1\n";
  GLuint vs = Compile(GL_VERTEX_SHADER, header + std::string(vertex), error);
  if (!vs) {
    error = std::string(name) + ": " + error;
    return false;
  }
  GLuint fs = Compile(GL_FRAGMENT_SHADER, header + std::string(fragment), error);
  if (!fs) {
    // The vertex shader compiled, but no program owns it yet, so it has to be deleted here.
    glDeleteShader(vs);
    error = std::string(name) + ": " + error;
    return false;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Shaders still attached are only marked for deletion; GL frees them along with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    error = std::string(name) + ": link: " + InfoLog(program, glGetProgramiv, glGetProgramInfoLog);
    glDeleteProgram(program);
    return false;
  }
  if (id_) glDeleteProgram(id_);
  id_ = program;
  // Locations belong to one particular link, so those of the replaced program must not be reused.
  locations_.clear();
  return true;
}

void Program::Use() const {
  glUseProgram(id_);
}

// A uniform the linker dropped yields -1, which is cached like any other result. GL ignores writes
// to location -1, so setting such a uniform does nothing.
int Program::Location(const char* uniform) {
  auto it = locations_.find(uniform);
  if (it != locations_.end()) return it->second;
  int location = glGetUniformLocation(id_, uniform);
  locations_.emplace(uniform, location);
  return location;
}

// Here and in the other setters, Use must come first: the location is looked up in this program,
// but glUniform writes to the current one.
void Program::Set(const char* u, int v) {
  glUniform1i(Location(u), v);
}
void Program::Set(const char* u, float v) {
  glUniform1f(Location(u), v);
}
void Program::Set(const char* u, float x, float y) {
  glUniform2f(Location(u), x, y);
}
void Program::Set(const char* u, float x, float y, float z) {
  glUniform3f(Location(u), x, y, z);
}
void Program::Set(const char* u, float x, float y, float z, float w) {
  glUniform4f(Location(u), x, y, z, w);
}
void Program::SetMatrix(const char* u, const float* m, int count) {
  glUniformMatrix4fv(Location(u), count, GL_FALSE, m);
}
void Program::SetVec4Array(const char* u, const float* values, int count) {
  glUniform4fv(Location(u), count, values);
}

// --- targets -------------------------------------------------------------------------------

Target::~Target() {
  Release();
}

// color_ is a render buffer name or a texture name depending on samples_, so samples_ must still
// describe the old target here. Ensure therefore calls this before storing the new layout.
void Target::Release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (color_) {
    if (samples_ > 1) {
      glDeleteRenderbuffers(1, &color_);
    } else {
      glDeleteTextures(1, &color_);
    }
  }
  if (depthTex_) glDeleteTextures(1, &depthTex_);
  if (depthRb_) glDeleteRenderbuffers(1, &depthRb_);
  fbo_ = color_ = depthTex_ = depthRb_ = 0;
  width_ = height_ = 0;
}

void Target::Ensure(int width, int height, TargetFormat color, bool withDepth, bool depthTexture,
                    int samples) {
  // A minimised window can ask for a size of 0, and an attachment without area would make the
  // frame-buffer incomplete.
  width = std::max(width, 1);
  height = std::max(height, 1);
  samples = std::max(samples, 1);
  if (samples > 1) depthTexture = false;
  // This early return leaves the current frame-buffer binding alone, whereas a rebuild leaves the
  // new one bound. Callers should not count on either and call Bind before drawing.
  if (fbo_ && width == width_ && height == height_ && color == format_ && withDepth == withDepth_ &&
      depthTexture == readableDepth_ && samples == samples_) {
    return;
  }
  Release();
  width_ = width;
  height_ = height;
  format_ = color;
  withDepth_ = withDepth;
  readableDepth_ = (depthTexture || color == TargetFormat::Depth) && withDepth;
  samples_ = samples;

  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  if (color != TargetFormat::Depth) {
    GLenum internal = color == TargetFormat::Rgba16F      ? GL_RGBA16F
                      : color == TargetFormat::R11G11B10F ? GL_R11F_G11F_B10F
                                                          : GL_RGBA8;
    if (samples > 1) {
      glGenRenderbuffers(1, &color_);
      glBindRenderbuffer(GL_RENDERBUFFER, color_);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, internal, width, height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    } else {
      glGenTextures(1, &color_);
      glBindTexture(GL_TEXTURE_2D, color_);
      // No pixels are passed, but GL still checks that format and type suit the internal format;
      // the two floating-point formats take half floats.
      GLenum type = color == TargetFormat::Rgba8 ? GL_UNSIGNED_BYTE : GL_HALF_FLOAT;
      GLenum format = color == TargetFormat::R11G11B10F ? GL_RGB : GL_RGBA;
      glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, format, type, nullptr);
      // Besides smoothing, this replaces GL's default minifying filter, which expects mipmaps;
      // with only level 0 present the texture would be incomplete and could not be sampled.
      SetSampling(true, false, false);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    }
  } else {
    // With no colour attachment, GL 3.3 reports the frame-buffer incomplete unless both the draw
    // and the read buffer are set to none.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
  }
  if (withDepth_) {
    if (color == TargetFormat::Depth) {
      depthTex_ = DepthTexture(width, height, GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT,
                               GL_UNSIGNED_INT, GL_LINEAR);
      // Shadow maps compare in the sampler, which filters the comparison for free.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
      // A lookup yields 1 where the reference depth is less than or equal to the stored depth, and
      // 0 where something nearer was recorded.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTex_, 0);
    } else if (readableDepth_) {
      // Depth with stencil everywhere, so depth can be copied between targets (a copy needs
      // the same format on both sides).
      depthTex_ = DepthTexture(width, height, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL,
                               GL_UNSIGNED_INT_24_8, GL_NEAREST);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depthTex_,
                             0);
    } else {
      glGenRenderbuffers(1, &depthRb_);
      glBindRenderbuffer(GL_RENDERBUFFER, depthRb_);
      if (samples > 1) {
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width,
                                         height);
      } else {
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
      }
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                depthRb_);
    }
  }
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error("render: frame-buffer {}x{} incomplete (0x{:x})", width, height, status);
  }
}

void Target::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  // The viewport is context state and not part of the frame-buffer, so it has to follow each
  // change of target.
  glViewport(0, 0, width_, height_);
}

// --- textures ------------------------------------------------------------------------------

std::string RendererName() {
  const GLubyte* name = glGetString(GL_RENDERER);
  return name ? reinterpret_cast<const char*>(name) : "";
}

bool IsSoftwareRenderer(std::string_view rendererName) {
  for (std::string_view software : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"}) {
    // Matches by substring, because drivers add details such as versions around the name. The
    // comparison is case-sensitive.
    if (rendererName.find(software) != std::string_view::npos) return true;
  }
  return false;
}

void SetSampling(bool smooth, bool repeat, bool mipmaps) {
  GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
  GLint min = smooth ? (mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR)
                     : (mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  // Ramps and roads are mostly seen at a grazing angle, where plain mipmapping blurs or
  // shimmers; anisotropic filtering keeps their stripes clean.
  // A software rasteriser takes every anisotropic sample on the processor: at the grazing
  // angles of a level a frame took seconds. It filters trilinearly instead.
  static const bool anisotropic = (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
                                   epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic")) &&
                                  !IsSoftwareRenderer(RendererName());
  // The flag is worked out once, on the first call, so a context must be current by then, and the
  // answer is kept for the rest of the run.
  if (anisotropic && mipmaps && smooth) {
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, 8.0f);
  }
}

TextureCache::~TextureCache() {
  Clear();
}

void TextureCache::Clear() {
  for (auto& [id, e] : entries_)
    glDeleteTextures(1, &e.name);
  entries_.clear();
  bytes_ = 0;
}

// The texture is bound only when something had to be uploaded. A hit returns the name without
// binding it, so callers must bind the result themselves.
unsigned TextureCache::Get(Texture& t) {
  Entry& e = entries_[t.id()];
  if (e.name && e.version == t.version()) return e.name;
  const bool fresh = e.name == 0;
  bool optionsChanged = false;
  // Taken for a new entry too, although the whole image then replaces the rectangle below.
  PixelRect dirty = t.TakeDirty(&optionsChanged);
  if (fresh) {
    glGenTextures(1, &e.name);
    dirty = {0, 0, t.width(), t.height()};
    optionsChanged = true;
  }
  glBindTexture(GL_TEXTURE_2D, e.name);
  const bool r8 = t.format() == PixelFormat::R8;
  const GLenum format = r8 ? GL_RED : GL_RGBA;
  // Rows are tightly packed. At the default alignment of 4, an R8 image 5 pixels wide would be
  // read with 8 bytes per row instead of 5.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (fresh) {
    glTexImage2D(GL_TEXTURE_2D, 0, r8 ? GL_R8 : GL_RGBA8, t.width(), t.height(), 0, format,
                 GL_UNSIGNED_BYTE, t.pixels().data());
    if (r8) {
      // Coverage textures draw as white with the coverage as alpha.
      GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
      glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    }
    // A full mipmap chain adds about a third: 256 x 256 RGBA is 262144 bytes, counted as 349525
    // with mipmaps and unchanged without.
    e.bytes = t.pixels().size() * (t.options().mipmaps ? 4 : 3) / 3;
    bytes_ += e.bytes;
  } else if (!dirty.empty()) {
    const int bpp = BytesPerPixel(t.format());
    // The source is the full image, so GL must step by its width and not the rectangle's. In an
    // image 64 wide, a rectangle at x 8, y 2 starts at pixel 2 * 64 + 8 = 136. The row length is
    // reset afterwards because it would skew later uploads.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, t.width());
    glTexSubImage2D(GL_TEXTURE_2D, 0, dirty.x, dirty.y, dirty.width, dirty.height, format,
                    GL_UNSIGNED_BYTE,
                    t.pixels().data() + (static_cast<size_t>(dirty.y) * t.width() + dirty.x) * bpp);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  }
  // The upload only touched level 0, so the smaller levels have to be derived again.
  if (t.options().mipmaps && !dirty.empty()) glGenerateMipmap(GL_TEXTURE_2D);
  if (optionsChanged) SetSampling(t.options().smooth, t.options().repeat, t.options().mipmaps);
  e.version = t.version();
  return e.name;
}

void TextureCache::Collect() {
  for (uint32_t id : Texture::TakeReleased()) {
    auto it = entries_.find(id);
    // A texture that was released without having been uploaded has no entry here.
    if (it == entries_.end()) continue;
    glDeleteTextures(1, &it->second.name);
    // The size must be subtracted before the erase, which invalidates the iterator.
    bytes_ -= it->second.bytes;
    entries_.erase(it);
  }
}

bool CheckErrors(const char* where) {
  bool ok = true;
  // GL can hold several error flags at once and each call clears one, so the loop runs until none
  // is left.
  for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
    Log::Error("render: GL error 0x{:x} in {}", e, where);
    ok = false;
  }
  return ok;
}

}  // namespace fw::gl
