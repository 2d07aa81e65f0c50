/*
 * Describes the content tests' types to the registry and gives the recorder its lifecycle
 * routines. Each Reflect ties a field's text name to its member, and RegisterContentTestTypes
 * makes the component types known, so it has to run before they are looked up by name. Recorders
 * write into one shared journal, which shows the order of their calls.
 */
#include "ContentTestTypes.h"

#include "platform/core/Reflection.h"

namespace fw::test {

void Spring::Reflect(TypeBuilder<Spring>& t) {
  t.Field("stiffness", &Spring::stiffness).Field("damper", &Spring::damper);
  t.Field("anchor", &Spring::anchor);
}

void Marker::Reflect(TypeBuilder<Marker>& t) {
  t.Field("value", &Marker::value);
}

void Everything::Reflect(TypeBuilder<Everything>& t) {
  t.Field("flag", &Everything::flag)
      .Field("count", &Everything::count)
      .Field("speed", &Everything::speed)
      .Field("distance", &Everything::distance)
      .Field("label", &Everything::label)
      .Field("surface", &Everything::surface)
      .Field("mask", &Everything::mask)
      .Field("v2", &Everything::v2)
      .Field("v3", &Everything::v3)
      .Field("v4", &Everything::v4)
      .Field("turn", &Everything::turn)
      .Field("tint", &Everything::tint)
      .Field("area", &Everything::area)
      .Field("curve", &Everything::curve)
      .Field("target", &Everything::target)
      .Field("marker", &Everything::marker)
      .Field("pivot", &Everything::pivot)
      .Field("ratios", &Everything::ratios)
      .Field("targets", &Everything::targets)
      .Field("spring", &Everything::spring)
      .Field("springs", &Everything::springs)
      .Field("plate", &Everything::plate)
      .Field("cloneOnly", &Everything::cloneOnly, FieldFlag::Cloned)
      .Field("fileOnly", &Everything::fileOnly, FieldFlag::Saved);
}

// One list for the whole process: entries pile up until a caller clears it through the returned
// reference.
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Only root objects are searched. The label is already used here, so it must be filled in before
// creation runs, or the entry would read just ":create".
void Recorder::OnCreate() {
  for (GameObject* root : gameObject()->scene().GetRootGameObjects()) {
    if (!lookFor.empty() && root->name() == lookFor) sawIt = true;
  }
  Journal().push_back(label + ":create");
}
void Recorder::OnEnable() {
  Journal().push_back(label + ":enable");
}
void Recorder::OnStart() {
  Journal().push_back(label + ":start");
}
void Recorder::Update() {
  Journal().push_back(label + ":update");
}

void Recorder::Reflect(TypeBuilder<Recorder>& t) {
  t.Field("label", &Recorder::label).Field("lookFor", &Recorder::lookFor);
}

void PanelTransform::Reflect(TypeBuilder<PanelTransform>& t) {
  t.Inherit<Transform>();
  t.Field("size", &PanelTransform::size);
}

void RegisterContentTestTypes() {
  RegisterCoreTypes();
  RegisterType<Everything>();
  RegisterType<Marker>();
  RegisterType<Recorder>();
  RegisterType<PanelTransform>();
}

}  // namespace fw::test

// Checks the whole text before storing, so a refused one such as "AB1" leaves the plate as it was.
bool fw::ReflectCustom<fw::test::Plate>::FromText(fw::test::Plate& p, std::string_view text) {
  for (char c : text) {
    if (c < 'A' || c > 'Z') return false;
  }
  p.letters = std::string(text);
  return true;
}
