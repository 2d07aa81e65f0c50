// Reading action assets from their JSON form:
//
//   { "name": "...", "maps": [ { "name", "id", "actions": [...], "bindings": [...] } ],
//     "controlSchemes": [ { "name", "bindingGroup", "devices": [ { "devicePath",
//                           "isOptional", "isOR" } ] } ] }
//
// An action is { "name", "type" ("Value", "Button" or "PassThrough"), "id",
// "expectedControlType", "processors", "interactions", "initialStateCheck" }; a binding
// { "name", "id", "path", "interactions", "processors", "groups", "action", "isComposite",
// "isPartOfComposite" }. Any other key is refused: a misspelt one would otherwise do nothing.
//
// The text is read by the content reader (ContentRead.h), so every problem is one ContentError
// naming the file, the entry and the place. Maps and actions are named by their names and
// bindings by their paths ("maps[0] \"carAction\": bindings[42] (path \"<Keyboard>/esc\")"):
// in a file of a hundred bindings an index alone is hard to find.

#include <optional>
#include <set>

#include "platform/content/ContentRead.h"
#include "platform/input/InputAssetData.h"
#include "platform/input/NameMatch.h"

namespace fw {
namespace {

using content::Entry;
using content::ObjectReader;

// An asset is tens of KB; a file many times that is not one.
constexpr content::ParseLimits kLimits{1u << 20, 64};

// In the order of InputActionType.
constexpr std::string_view kActionTypes[] = {"Value", "Button", "PassThrough"};

std::string Quoted(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

// The text parsers of paths, composites and interactions say why they refuse; the refusal is
// the entry's.
template <class T>
T Parsed(std::optional<T> parsed, const std::string& why, const Entry& entry) {
  if (!parsed) entry.Fail(why);
  return std::move(*parsed);
}

// Ids are optional, but the ones given name one map, action or binding of the whole asset.
class Ids {
 public:
  void Add(const std::string& id, const Entry& entry) {
    if (id.empty()) return;
    if (!ids_.insert(id).second) entry.Fail("the id " + Quoted(id) + " is used twice");
  }

 private:
  std::set<std::string> ids_;
};

// Reads an entry's name, refusing an empty one or one that `others` already use (names compare
// without case); returns the entry under its name, for the messages that follow.
template <class Others>
Entry NamedEntry(const Entry& element, const Others& others, std::string_view what,
                 std::string& name) {
  name = ObjectReader(element).Required("name").String();
  if (name.empty()) {
    element.Fail(std::string(what[0] == 'a' ? "an " : "a ") + std::string(what) + " needs a name");
  }
  const Entry named = element.Named(element.path() + " " + Quoted(name));
  for (const auto& other : others) {
    if (SameName(other.name, name)) named.Fail("a second " + std::string(what) + " of that name");
  }
  return named;
}

void ReadAction(const Entry& element, InputActionMapData& map, Ids& ids) {
  InputActionData a;
  const Entry named = NamedEntry(element, map.actions, "action", a.name);
  ObjectReader r(named);
  r.Skip("name");
  a.type = static_cast<InputActionType>(r.Required("type").Choice(kActionTypes));
  a.id = r.String("id");
  ids.Add(a.id, named);
  a.expectedControlType = r.String("expectedControlType");
  a.processors = r.String("processors");
  if (!a.processors.empty()) named.Fail("processors are not supported");
  a.interactions = r.String("interactions");
  std::string why;
  a.interactionSettings = Parsed(ParseInteractions(a.interactions, &why), why, named);
  a.initialStateCheck = r.Bool("initialStateCheck", false);
  r.Finish();
  map.actions.push_back(std::move(a));
}

// Gives the index of the first action matching by name or exact id, or -1. Both are tested action
// by action, so an earlier action's id wins over a later action's name. Actions without an id can
// match only by name.
int FindAction(const InputActionMapData& map, std::string_view nameOrId) {
  for (size_t i = 0; i < map.actions.size(); ++i) {
    const InputActionData& a = map.actions[i];
    if (SameName(a.name, nameOrId) || (!a.id.empty() && a.id == nameOrId))
      return static_cast<int>(i);
  }
  return -1;
}

void ReadBinding(const Entry& element, InputActionMapData& map, int& composite, Ids& ids) {
  InputBindingData b;
  InputBinding& raw = b.binding;
  ObjectReader r(element);
  raw.name = r.String("name");
  raw.id = r.String("id");
  raw.path = r.Required("path").String();
  raw.interactions = r.String("interactions");
  raw.processors = r.String("processors");
  raw.groups = r.String("groups");
  raw.action = r.String("action");
  raw.isComposite = r.Bool("isComposite", false);
  raw.isPartOfComposite = r.Bool("isPartOfComposite", false);
  r.Finish();
  const Entry named = element.Named(
      element.path() + " (" + (raw.isPartOfComposite ? "part " + Quoted(raw.name) + ", " : "") +
      "path " + Quoted(raw.path) + ")");
  ids.Add(raw.id, named);
  if (raw.isComposite && raw.isPartOfComposite) named.Fail("both a composite and a part");
  if (!raw.processors.empty()) named.Fail("processors are not supported");
  std::string why;
  b.interactions = Parsed(ParseInteractions(raw.interactions, &why), why, named);

  if (raw.isPartOfComposite) {
    if (composite < 0) named.Fail("a composite part with no composite before it");
    const InputBindingData& owner = map.bindings[composite];
    if (!b.interactions.empty()) named.Fail("a composite part cannot have interactions");
    CompositePart part = CompositePartFromName(owner.composite.kind, raw.name);
    if (part == CompositePart::None) {
      named.Fail(Quoted(raw.name) + " is not a part of " + Quoted(owner.binding.path));
    }
    b.slot = CompositeSlot(part);
    b.compositeIndex = composite;
    b.action = owner.action;
    if (!raw.action.empty() && FindAction(map, raw.action) != owner.action) {
      named.Fail("the part names another action than its composite");
    }
  } else {
    if (raw.action.empty()) named.Fail("the binding names no action");
    b.action = FindAction(map, raw.action);
    if (b.action < 0) named.Fail("there is no action " + Quoted(raw.action) + " in this map");
    composite = -1;
  }

  if (raw.isComposite) {
    b.composite = Parsed(ParseComposite(raw.path, &why), why, named);
    composite = static_cast<int>(map.bindings.size());
  } else if (!raw.path.empty()) {
    b.control = Parsed(ParseControlPath(raw.path, &why), why, named);
    b.bound = true;
  }
  map.bindings.push_back(std::move(b));
}

void ReadMap(const Entry& element, InputAssetData& asset, Ids& ids) {
  InputActionMapData map;
  const Entry named = NamedEntry(element, asset.maps, "map", map.name);
  ObjectReader r(named);
  r.Skip("name");
  map.id = r.String("id");
  ids.Add(map.id, named);
  r.Required("actions").ForEach([&](const Entry& a) { ReadAction(a, map, ids); });
  int composite = -1;
  r.Required("bindings").ForEach([&](const Entry& b) { ReadBinding(b, map, composite, ids); });
  r.Finish();
  asset.maps.push_back(std::move(map));
}

void ReadScheme(const Entry& element, InputAssetData& asset) {
  ObjectReader r(element);
  InputControlScheme scheme;
  scheme.name = r.Required("name").String();
  scheme.bindingGroup = r.String("bindingGroup");
  if (std::optional<Entry> devices = r.Optional("devices")) {
    devices->ForEach([&](const Entry& d) {
      ObjectReader device(d);
      InputDeviceRequirement& req = scheme.devices.emplace_back();
      req.devicePath = device.Required("devicePath").String();
      req.isOptional = device.Bool("isOptional", false);
      req.isOR = device.Bool("isOR", false);
      device.Finish();
    });
  }
  r.Finish();
  asset.controlSchemes.push_back(std::move(scheme));
}

std::shared_ptr<const InputAssetData> ReadAsset(const content::Document& document) {
  ObjectReader r{Entry(document)};
  auto data = std::make_shared<InputAssetData>();
  Ids ids;
  data->name = r.String("name");
  r.Required("maps").ForEach([&](const Entry& m) { ReadMap(m, *data, ids); });
  if (std::optional<Entry> schemes = r.Optional("controlSchemes")) {
    schemes->ForEach([&](const Entry& s) { ReadScheme(s, *data); });
  }
  r.Finish();
  return data;
}

// A problem ends the reading at once and is the result's error: nothing half-read is kept.
template <class Parse>
InputAssetLoad Load(Parse parse) {
  InputAssetLoad result;
  try {
    result.data = ReadAsset(parse());
  } catch (const content::ContentError& e) {
    result.error = e.message();
  }
  return result;
}

}  // namespace

InputAssetLoad ParseInputAsset(std::string_view text, std::string_view source) {
  return Load([&] { return content::Parse(text, source, kLimits); });
}

InputAssetLoad LoadInputAssetFile(const std::string& path) {
  return Load([&] { return content::ParseFile(path, path, kLimits); });
}

}  // namespace fw
