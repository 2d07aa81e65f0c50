// What scene files and clones carry of the renderer's components, and the text forms of
// meshes, materials and post-processing profiles.

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/TestWorld.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderLibrary.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Volume.h"

namespace fw {
namespace {

// Copies every registered field from one component to another, as a clone does.
template <class T>
T* CopyByFields(T* from) {
  // The copy goes on a new GameObject, so a TestWorld has to be alive when this is called. Fields
  // that are skipped below keep the values the new component was built with.
  T* to = GameObject::Create("Copy")->AddComponent<T>();
  const TypeInfo* type = TypeRegistry::Of(*from);
  // An ASSERT can't be used in a function that returns a value, so the failure is recorded here
  // and the next line returns before the null type is used.
  EXPECT_NE(type, nullptr);
  if (!type) return to;
  for (const FieldInfo& f : type->fields()) {
    if (!f.cloned()) continue;
    // The box holds one value of the field's own type, so this loop can carry a number, an enum, a
    // shared pointer or a whole settings struct without knowing which.
    ValueBox value(*f.type);
    f.Read(type->InstanceOf(from), value.get());
    f.Write(type->InstanceOf(to), value.get());
  }
  return to;
}

// Each block sets values on a source component, copies it with CopyByFields and checks the copy.
// The copies look their types up in the registry, so RegisterRenderTypes runs before the first of
// them.
TEST(RenderTypes, ClonesCarryMeshesMaterialsAndSettings) {
  TestWorld world;
  RegisterRenderTypes();
  auto mesh = MeshLibrary::Resolve("box 1 2 3");
  auto red = MaterialLibrary::Resolve("lit color=1,0,0,1");
  auto glass = MaterialLibrary::Resolve("lit color=0.5,0.8,1,0.3 transparent");

  MeshRenderer* r = GameObject::Create("Crate")->AddComponent<MeshRenderer>();
  r->SetMesh(mesh);
  r->SetSharedMaterials({red, glass});
  r->SetShadowCastingMode(ShadowCastingMode::Off);
  r->SetEnabled(false);
  MeshRenderer* rc = CopyByFields(r);
  // Comparing shared pointers compares identity: the copy must hold this very mesh, and an equal
  // one built again would fail.
  EXPECT_EQ(rc->mesh(), mesh);
  EXPECT_EQ(rc->sharedMaterials(), r->sharedMaterials()) << "shared, not copied: they still batch";
  EXPECT_EQ(rc->shadowCastingMode(), ShadowCastingMode::Off);
  EXPECT_FALSE(rc->enabled());

  ParticleSystem* p = GameObject::Create("Smoke")->AddComponent<ParticleSystem>();
  p->UsePreset(ParticlePreset::Explosion);
  // Changed after the preset is applied, so a copy that only applied the preset again would not
  // pass unless it also carried this edit.
  p->settings().maxParticles = 77;
  ParticleSystem* pc = CopyByFields(p);
  EXPECT_EQ(pc->settings().maxParticles, 77);
  // For bursts and colour keys only the number of entries is compared, not what each entry holds.
  EXPECT_EQ(pc->settings().bursts.size(), p->settings().bursts.size());
  EXPECT_EQ(pc->settings().colorOverLifetime.keys.size(),
            p->settings().colorOverLifetime.keys.size());
  EXPECT_EQ(pc->settings().sizeOverLifetime, p->settings().sizeOverLifetime);
  EXPECT_FALSE(pc->settings().looping);
  EXPECT_EQ(pc->material, p->material);

  Camera* c = GameObject::Create("Cam")->AddComponent<Camera>();
  c->fieldOfView = 72;
  c->clearFlags = CameraClearFlags::SolidColor;
  c->antialiasing = AntialiasingMode::Fxaa;
  Camera* cc = CopyByFields(c);
  EXPECT_EQ(cc->fieldOfView, 72);
  EXPECT_EQ(cc->clearFlags, CameraClearFlags::SolidColor);
  EXPECT_EQ(cc->antialiasing, AntialiasingMode::Fxaa);

  Light* l = GameObject::Create("Sun")->AddComponent<Light>();
  l->intensity = 2.5f;
  l->shadows = LightShadows::Hard;
  Light* lc = CopyByFields(l);
  EXPECT_EQ(lc->intensity, 2.5f);
  EXPECT_EQ(lc->shadows, LightShadows::Hard);

  Volume* v = GameObject::Create("Post")->AddComponent<Volume>();
  v->profile->Add<Bloom>().intensity = 0.9f;
  Volume* vc = CopyByFields(v);
  // Stops the test here when the effect is absent, since the next line dereferences the pointer.
  ASSERT_TRUE(vc->profile->TryGet<Bloom>());
  EXPECT_EQ(vc->profile->TryGet<Bloom>()->intensity, 0.9f);

  MeshFilter* f = GameObject::Create("Filtered")->AddComponent<MeshFilter>();
  f->SetMesh(mesh);
  EXPECT_EQ(CopyByFields(f)->mesh(), mesh);
  // The libraries are reached through static calls and don't belong to the test world, so they are
  // emptied by hand to keep these entries out of later tests.
  MaterialLibrary::Clear();
  MeshLibrary::Clear();
}

TEST(RenderTypes, MeshTextNamesShapesFilesAndLibraryMeshes) {
  auto a = MeshLibrary::Resolve("box 2 1 4 0.5");
  auto b = MeshLibrary::Resolve("box 2 1 4 0.5");
  ASSERT_TRUE(a);
  EXPECT_EQ(a, b) << "same text, same mesh";
  EXPECT_EQ(ReflectCustom<std::shared_ptr<Mesh>>::ToText(a), "box 2 1 4 0.5");
  // The box is centred on the origin, so its depth of 4 reaches from -2 to 2 along z.
  Vector3 hi = a->boundsMax();
  EXPECT_FLOAT_EQ(hi.z, 2.0f);
  for (const char* shape :
       {"wedge 4 2 3", "cylinder 0.5 2", "sphere 1 12 8", "capsule 0.3 2", "torus 5 0.5 180",
        "ring 5 0.5 4 270 0 1", "roundedbox 2 1 4 0.2", "plane 10 10 2 2", "quad 1 1"}) {
    std::string error;
    auto m = MeshLibrary::Resolve(shape, &error);
    ASSERT_TRUE(m) << shape << ": " << error;
    EXPECT_TRUE(m->valid());
  }
  auto mine = Mesh::Create(MeshBuilder::Quad(1, 1));
  // Adding a mesh also renames it: this one was created without a name and reports "sign"
  // afterwards.
  MeshLibrary::Add("sign", mine);
  EXPECT_EQ(MeshLibrary::Resolve("sign"), mine);
  EXPECT_EQ(mine->name(), "sign");

  struct Bad {
    const char* text;
    // A part of the expected message, searched for in the error, so the rest of the wording can
    // change freely. "nan" has a row of its own because the standard number parsers accept it as a
    // number.
    const char* reason;
  } bad[] = {{"", "no mesh"},
             {"teapot 1", "not a mesh name"},
             {"box 1 2", "takes 3 to 4"},
             {"box 1 two 3", "not a number"},
             {"box 1 nan 3", "not a number"},
             {"file:/no/such/file.mesh", "cannot open"}};
  for (const Bad& c : bad) {
    std::string error;
    EXPECT_FALSE(MeshLibrary::Resolve(c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << ": " << error;
  }
  // Starts out pointing at a valid mesh, so a failed read that cleared or replaced it would show.
  std::shared_ptr<Mesh> kept = a;
  EXPECT_FALSE(ReflectCustom<std::shared_ptr<Mesh>>::FromText(kept, "teapot"));
  EXPECT_EQ(kept, a) << "a failed read leaves the field alone";
  MeshLibrary::Clear();
}

TEST(RenderTypes, NumbersBeyondWhatAShapeOrSeedCanTakeAreHeldOrRefused) {
  // Counts past any mesh are held at the builders' largest (or smallest) instead of wrapping.
  struct Same {
    const char* text;
    // A text with counts inside the limits that must give the same number of vertices. 1e10 and
    // 3e9 are above 2147483647, the largest 32-bit int, and converting such a float to int is
    // undefined in C++, so the limit has to be applied before the conversion.
    const char* as;
  } same[] = {{"cylinder 1 2 1e10", "cylinder 1 2 512"},
              {"cylinder 1 2 -1e10", "cylinder 1 2 3"},
              {"sphere 1 -1e12 3e9", "sphere 1 3 512"},
              {"plane 1 1 1e20 -1e20", "plane 1 1 1024 1"}};
  for (const Same& c : same) {
    std::string error;
    auto m = MeshLibrary::Resolve(c.text, &error);
    ASSERT_TRUE(m) << c.text << ": " << error;
    EXPECT_EQ(m->data().vertexCount(), MeshLibrary::Resolve(c.as)->data().vertexCount()) << c.text;
  }
  MeshLibrary::Clear();
  // A texture seed is a 32-bit number.
  std::string error;
  // 4000000000 is too big for a signed 32-bit int but below the unsigned limit of 4294967295, so
  // the seed must be read as unsigned. Seeds outside that range are refused, not held at the limit
  // as counts are.
  EXPECT_TRUE(MaterialLibrary::Resolve("lit texture=noise/4000000000", &error)) << error;
  for (const char* text : {"lit texture=noise/1e20", "lit texture=noise/-1"}) {
    EXPECT_FALSE(MaterialLibrary::Resolve(text, &error)) << text;
  }
  MaterialLibrary::Clear();
}

TEST(RenderTypes, MaterialDescriptionsRoundTrip) {
  auto m = Material::Create("custom");
  m->color = Color(0.25f, 0.5f, 1, 0.5f);
  // Taken from a material the library resolved, so that the texture can be written back as its
  // pattern text. The shared pointer keeps it alive after that temporary material is gone.
  m->mainTexture = MaterialLibrary::Resolve("lit texture=conveyor/3")->mainTexture;
  m->mainTextureScale = {2, 1};
  m->mainTextureOffset = {0.5f, 0};
  // Red is above 1 on purpose: emission must come back as 3, not cut to the 0 to 1 range.
  m->emissionColor = Color(3, 1, 0, 1);
  m->surface = SurfaceType::Transparent;
  m->blend = BlendMode::Additive;
  m->cull = CullMode::Off;
  m->renderQueue = 3100;
  const std::string text = MaterialLibrary::Describe(*m);
  std::string error;
  auto back = MaterialLibrary::Resolve(text, &error);
  ASSERT_TRUE(back) << text << ": " << error;
  EXPECT_EQ(back->color, m->color);
  EXPECT_EQ(back->mainTexture, m->mainTexture) << "the same pattern text shares the texture";
  EXPECT_EQ(back->mainTextureScale, m->mainTextureScale);
  EXPECT_EQ(back->mainTextureOffset, m->mainTextureOffset);
  EXPECT_EQ(back->emissionColor, m->emissionColor);
  EXPECT_TRUE(back->transparent());
  EXPECT_EQ(back->blend, BlendMode::Additive);
  EXPECT_EQ(back->cull, CullMode::Off);
  EXPECT_EQ(back->effectiveRenderQueue(), 3100);
  EXPECT_EQ(MaterialLibrary::Resolve(text), back);
  // Describing the material that was read back gives the same text again, so repeated saving and
  // loading doesn't drift.
  EXPECT_EQ(MaterialLibrary::Describe(*back), text);

  // Comes after the round trip because a material added under a name is described by that name
  // alone, no longer by its fields.
  MaterialLibrary::Add("finish", m);
  EXPECT_EQ(MaterialLibrary::Describe(*m), "finish");
  EXPECT_EQ(MaterialLibrary::Resolve("finish"), m);

  for (const char* text : {"", "shiny", "lit color=1,0", "lit texture=marble", "lit queue=-2",
                           "lit glow", "unlit tiling=1"}) {
    EXPECT_FALSE(MaterialLibrary::Resolve(text, &error)) << text;
  }
  MaterialLibrary::Clear();
}

TEST(RenderTypes, ProfileDescriptionsRoundTrip) {
  PostProcessProfile p;
  p.Add<Bloom>().intensity = 0.8f;
  p.TryGet<Bloom>()->downscale = BloomDownscale::Quarter;
  // Added but switched off: the description must keep the effect and its inactive state instead of
  // leaving it out.
  p.Add<Vignette>().active = false;
  p.Add<ColorAdjustments>().saturation = -20;
  p.Add<Tonemapping>().mode = TonemappingMode::Filmic;
  p.Add<DepthOfField>().focusDistance = 12;
  std::string error;
  auto back = ParseProfile(DescribeProfile(p), &error);
  ASSERT_TRUE(back) << DescribeProfile(p) << ": " << error;
  // Compared with no tolerance. 0.8 has no exact float form, so the text needs enough digits to
  // read back as the same float.
  EXPECT_EQ(back->TryGet<Bloom>()->intensity, 0.8f);
  EXPECT_EQ(back->TryGet<Bloom>()->downscale, BloomDownscale::Quarter);
  EXPECT_FALSE(back->TryGet<Vignette>()->active);
  EXPECT_EQ(back->TryGet<ColorAdjustments>()->saturation, -20);
  EXPECT_EQ(back->TryGet<Tonemapping>()->mode, TonemappingMode::Filmic);
  EXPECT_EQ(back->TryGet<DepthOfField>()->focusDistance, 12);
  // Comparing the two texts also covers the described values that the checks above don't name.
  EXPECT_EQ(DescribeProfile(*back), DescribeProfile(p));
  auto empty = ParseProfile("");
  ASSERT_TRUE(empty);
  EXPECT_FALSE(empty->TryGet<Bloom>());
  // In order: an unknown effect, an unknown setting, a value that is not a number, and a setting
  // with no value.
  for (const char* text : {"sparkle", "bloom glow=2", "bloom intensity=x", "dof focus"}) {
    EXPECT_FALSE(ParseProfile(text, &error)) << text;
  }
}

}  // namespace
}  // namespace fw
