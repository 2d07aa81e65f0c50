#include "settings/QualitySettingsMenu.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include "lang/LanguageMain.h"
#include "lang/Languages.h"
#include "platform/app/FrameRate.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/GraphicsDeviceInfo.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "settings/FXAA.h"

namespace fw::game {
namespace {

constexpr std::array<QualityLevel, 5> kLevels = {{
    // scale, shadows, depth, opaque, post, cascades (0: by API), fxaa
    {0.5f, 0, false, false, false, 0, false},
    {0.7f, 0, false, false, false, 0, false},
    {1.0f, 100, false, false, true, 2, true},
    {1.0f, 200, true, true, true, 2, true},
    {1.0f, 250, true, true, true, 4, true},
}};

std::string Lower(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool Has(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

int Clamp(int level) {
  return std::clamp(level, QualitySettingsMenu::kLowest, QualitySettingsMenu::kHighest);
}

// The pipeline's part of a level: everything but the scene's objects and the interface.
void ApplyToPipeline(int level) {
  const QualityLevel& q = kLevels[static_cast<size_t>(Clamp(level))];
  RenderPipelineSettings& p = RenderPipelineSettings::Current();
  p.renderScale = q.renderScale;
  p.shadowDistance = static_cast<float>(q.shadowDistance);
  p.depthTexture = q.depthTexture;
  p.opaqueTexture = q.opaqueTexture;
  p.msaaSampleCount = 1;
  const bool vulkan = Has(Lower(GraphicsDevice::Info().version), "vulkan");
  p.shadowCascadeCount = q.shadowCascades > 0 ? q.shadowCascades : (vulkan ? 2 : 1);
  FXAA::fxaa = q.fxaa;
}

// The first start's choice, logged and stored; nothing when a level is stored already. A run
// without a window has no GPU to judge: it leaves the choice to the first run that draws, so a
// test or a tool run on the player's data folder does not fix the quality for good.
void ChooseOnFirstStart() {
  if (Prefs::HasKey(QualitySettingsMenu::kQualityKey)) return;
  const GraphicsDeviceInfo& device = GraphicsDevice::Info();
  if (!device.present) return;
  const int level = QualitySettingsMenu::InitialQuality(device);
  Log::Info(
      "Initial quality: {} (GPU: {}, Tier: {}, Vendor: {}, Cores: {}, Shader: {}, GraphicsMem: "
      "{} MB)",
      level, device.name, QualitySettingsMenu::GetGPUTier(device.name), device.vendor,
      device.processorCount, device.shaderLevel, device.memoryMB);
  Prefs::SetInt(QualitySettingsMenu::kQualityKey, level);
}

}  // namespace

const QualityLevel& QualitySettingsMenu::Level(int level) {
  return kLevels[static_cast<size_t>(Clamp(level))];
}

std::string QualitySettingsMenu::QualityName(int level) {
  // The five names are rows of the language table, lowest first.
  return LanguageMain::Text(TextRow::kQualityVeryLow + Clamp(level));
}

int QualitySettingsMenu::ExtractNumberAfter(const std::string& input, const std::string& prefix) {
  const std::string text = Lower(input);
  const size_t at = text.find(Lower(prefix));
  if (at == std::string::npos) return 0;
  const std::string rest = text.substr(at + prefix.size());
  const size_t digit = rest.find_first_of("0123456789");
  if (digit == std::string::npos) return 0;
  size_t end = digit;
  while (end < rest.size() && std::isdigit(static_cast<unsigned char>(rest[end])))
    ++end;
  int n = 0;
  const auto [ptr, error] = std::from_chars(rest.data() + digit, rest.data() + end, n);
  (void)ptr;
  return error == std::errc() ? n : 0;
}

int QualitySettingsMenu::GetGPUTier(const std::string& gpuName) {
  const std::string name = Lower(gpuName);
  if (Has(name, "adreno")) {
    const int n = ExtractNumberAfter(name, "adreno");
    return n >= 800 ? 4 : n >= 700 ? 3 : n >= 600 ? 2 : n >= 500 ? 1 : 0;
  }
  if (Has(name, "mali")) {
    if (Has(name, "mali-g")) {
      const int n = ExtractNumberAfter(name, "mali-g");
      return n >= 900 ? 4 : n >= 700 ? 3 : n >= 500 ? 2 : n >= 300 ? 1 : 0;
    }
    if (Has(name, "mali-t")) return ExtractNumberAfter(name, "mali-t") < 800 ? 1 : 2;
    return 1;
  }
  if (Has(name, "apple")) {
    // The chip's number follows the first "a" of the name ("apple a15 gpu": the "a" of
    // "apple" itself, so the number found is the first one of the name).
    const int n = ExtractNumberAfter(name, "a");
    if (n > 17) return 4;
    if (n > 15) return 3;
    if (n < 14) return 1;
    return 2;
  }
  if (Has(name, "xclipse")) {
    const int n = ExtractNumberAfter(name, "xclipse");
    return n >= 900 ? 4 : n >= 500 ? 3 : 2;
  }
  if (Has(name, "powervr") || Has(name, "img") || Has(name, "dxt")) return 3;
  return 1;
}

int QualitySettingsMenu::InitialQuality(const GraphicsDeviceInfo& device) {
  // A rasteriser on the processor draws every pixel in software: at full size and with
  // shadows a level does not hold 60 frames a second. The lowest level does (measured on
  // llvmpipe with level 1 at 1280 x 720), whatever the name tests below would say.
  if (device.software) return kSoftwareRasteriserQuality;
  const int tier = GetGPUTier(device.name);
  const std::string& vendor = device.vendor;
  float vendorFactor = 2.0f;
  if (Has(vendor, "Qualcomm"))
    vendorFactor = 3.0f;
  else if (Has(vendor, "NVIDIA"))
    vendorFactor = 2.5f;
  else if (Has(vendor, "ARM"))
    vendorFactor = 1.5f;
  else if (Has(vendor, "Apple"))
    vendorFactor = 3.5f;
  else if (Has(vendor, "Samsung"))
    vendorFactor = 3.0f;
  const std::string& gpu = device.name;
  const bool weakMali = Has(gpu, "Mali-G52") || Has(gpu, "Mali-G51") || Has(gpu, "Mali-G31");
  float score = 0.0f;
  if (weakMali && device.memoryMB < 4000) {
    score = 0.0f;
  } else if (tier < 2 && device.memoryMB < 2000) {
    score = 0.0f;
  } else {
    score = static_cast<float>(tier) + (device.processorCount >= 8 ? 0.8f : 0.0f) +
            (device.shaderLevel >= 50 ? 0.8f : 0.0f) + (vendorFactor - 2.0f);
  }
  return Clamp(static_cast<int>(std::floor(score)));
}

int QualitySettingsMenu::StoredOrInitialQuality() {
  ChooseOnFirstStart();
  if (Prefs::HasKey(kQualityKey)) return Clamp(Prefs::GetInt(kQualityKey));
  return InitialQuality(GraphicsDevice::Info());
}

void QualitySettingsMenu::ApplyStoredQuality() {
  value = StoredOrInitialQuality();
  ApplyToPipeline(value);
}

void QualitySettingsMenu::OnStart() {
  StartSettings();
  FrameRate::SetVSyncCount(0);
  FrameRate::SetTargetFrameRate(120);
  Log::Info("vSyncCount: {}", FrameRate::vSyncCount());
  if (left && value == kLowest) left->SetInteractable(false);
  if (right && value == kHighest) right->SetInteractable(false);
}

void QualitySettingsMenu::StartSettings() {
  value = StoredOrInitialQuality();
  // Shown and applied, but stored only once chosen (by the first start that draws, or by the
  // player): the slider's own change must not store it either.
  store_ = Prefs::HasKey(kQualityKey);
  SetQuality();
  if (slider) slider->SetValue(static_cast<float>(value));
  store_ = true;
}

void QualitySettingsMenu::SettingsAsset(float renderQuality, int shadowsDistance, bool depth,
                                        bool opaque, int msaa, bool postEffect) {
  RenderPipelineSettings& p = RenderPipelineSettings::Current();
  p.renderScale = renderQuality;
  p.shadowDistance = static_cast<float>(shadowsDistance);
  p.depthTexture = depth;
  p.opaqueTexture = opaque;
  p.msaaSampleCount = msaa;
  if (postProcessing) postProcessing->SetActive(postEffect);
}

void QualitySettingsMenu::SetQuality() {
  Log::Info("graphicsDeviceVersion: {}", Lower(GraphicsDevice::Info().version));
  value = Clamp(value);
  const QualityLevel& q = Level(value);
  SettingsAsset(q.renderScale, q.shadowDistance, q.depthTexture, q.opaqueTexture, 1,
                q.postProcessing);
  // The cascades and the anti-aliasing wish; the pipeline's other values as just set.
  ApplyToPipeline(value);
  if (text) text->SetText(QualityName(value));
  if (store_) Prefs::SetInt(kQualityKey, value);
  if (antialising) antialising->Enable_AntiAnalising();
}

void QualitySettingsMenu::ShowButtons() {
  if (left) left->SetInteractable(value > kLowest);
  if (right) right->SetInteractable(value < kHighest);
}

void QualitySettingsMenu::QualityPlus() {
  if (value <= kHighest - 1) {
    if (left) left->SetInteractable(true);
    ++value;
    SetQuality();
  }
  if (value == kHighest && right) right->SetInteractable(false);
}

void QualitySettingsMenu::QualityMinus() {
  if (value > kLowest) {
    if (right) right->SetInteractable(true);
    --value;
    SetQuality();
  }
  if (value == kLowest && left) left->SetInteractable(false);
}

void QualitySettingsMenu::OnValueChange() {
  if (!slider) return;
  value = Clamp(static_cast<int>(slider->value()));
  ShowButtons();
  SetQuality();
  if (click && slider->isActiveAndEnabled()) click->Play();
}

void QualitySettingsMenu::Reflect(TypeBuilder<QualitySettingsMenu>& t) {
  t.Field("postProcessing", &QualitySettingsMenu::postProcessing);
  t.Field("text", &QualitySettingsMenu::text);
  t.Field("slider", &QualitySettingsMenu::slider);
  t.Field("left", &QualitySettingsMenu::left);
  t.Field("right", &QualitySettingsMenu::right);
  t.Field("click", &QualitySettingsMenu::click);
  t.Field("antialising", &QualitySettingsMenu::antialising);
  t.Operation("StartSettings", &QualitySettingsMenu::StartSettings);
  t.Operation("SetQuality", &QualitySettingsMenu::SetQuality);
  t.Operation("QualityPlus", &QualitySettingsMenu::QualityPlus);
  t.Operation("QualityMinus", &QualitySettingsMenu::QualityMinus);
  t.Operation("OnValueChange", &QualitySettingsMenu::OnValueChange);
}

}  // namespace fw::game
