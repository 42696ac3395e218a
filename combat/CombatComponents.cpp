/*
 * Teaches the scene loader to build combat components from JSON. Each registration ties a type
 * name to a factory that creates the component, lets a fill function read its settings with
 * defaults for absent keys, and hands ownership to the loader. Kind, ReadSystem and AddWeapon hold
 * the reading and range checks that several types share.
 */
#include "combat/CombatComponents.h"

#include <memory>
#include <string>

#include "combat/Ammo.h"
#include "combat/Build.h"
#include "combat/CombatCtrl.h"
#include "combat/Missle.h"
#include "combat/Planets.h"
#include "combat/System_Attack.h"
#include "combat/System_Defend.h"
#include "combat/Weapons.h"
#include "engine/scene/SceneLoader.h"

namespace {

using engine::LoadContext;
using nlohmann::json;

// The fill function is captured by value because the factory is kept and runs later, once for each
// component loaded, long after Add has returned.
template <class T, class Fill>
void Add(const char* type, Fill fill) {
    engine::ComponentRegistry::Register(
        type, [fill](const json& j, LoadContext& ctx) -> std::unique_ptr<engine::Component> {
            auto c = std::make_unique<T>();
            fill(j, ctx, *c);
            return c;
        });
}

// Checks a number before the caller casts it to an enum. The bound `last` is inclusive, so 2 for
// ammoType admits 0, 1 and 2; an enum that gains a value needs its bound raised at the call.
int Kind(const json& j, LoadContext& ctx, const char* key, int fallback, int last, const char* what) {
    const int value = ctx.Int(j, key, fallback);
    if (value < 0 || value > last)
        ctx.Fail(std::string("'") + key + "' must be a " + what + " from 0 to " + std::to_string(last) +
                 ", not " + std::to_string(value));
    return value;
}

// Takes the base class, so it serves attackers and defenders alike and can be passed directly as
// the fill function of System_Defend.
void ReadSystem(const json& j, LoadContext& ctx, CombatSystem& s) {
    s.CurType = static_cast<FcilityType>(Kind(j, ctx, "CurType", 0, 9, "combat system kind"));
    s.IsDefence = ctx.Bool(j, "IsDefence", false);
}

template <class T>
void AddWeapon(const char* type) {
    Add<T>(type, [](const json& j, LoadContext& ctx, T& w) {
        w.Value_DefaultBlood = ctx.Float(j, "Value_DefaultBlood", 100.0f);
        if (w.Value_DefaultBlood <= 0.0f)
            ctx.Fail("'Value_DefaultBlood' must be above 0");
        // A weapon starts with full blood; the current value is not read from the description.
        w.Value_Blood = w.Value_DefaultBlood;
        w.Value_Damage = ctx.Float(j, "Value_Damage", 10.0f);
        w.Value_CoolingTime = ctx.Float(j, "Value_CoolingTime", 2.0f);
        w.Value_ShotTime = ctx.Float(j, "Value_ShotTime", 0.0f);
        w.Threat = ctx.Int(j, "Threat", 1);
        if (w.Threat < 1 || w.Threat > 4)
            ctx.Fail("'Threat' must be a threat level from 1 to 4, not " + std::to_string(w.Threat));
        w.IsDefender = ctx.Bool(j, "IsDefender", false);
    });
}

}  // namespace

void RegisterCombatComponents() {
    static bool registered = false;
    // Later calls return here, so each type name is registered from this function only once.
    if (registered)
        return;
    registered = true;
    Add<CombatCtrl>("CombatCtrl", [](const json&, LoadContext&, CombatCtrl&) {});
    Add<Planets>("Planets", [](const json&, LoadContext&, Planets&) {});
    Add<Build>("Build", [](const json& j, LoadContext& ctx, Build& b) {
        b.Blood = ctx.Int(j, "Blood", 1);
        // Gives the building its full count at once, since Build::Update treats a count of zero or
        // less as destroyed.
        b.CurBlood = b.Blood;
    });
    Add<System_Attack>("System_Attack", [](const json& j, LoadContext& ctx, System_Attack& s) {
        ReadSystem(j, ctx, s);
        s.ETA_Time = ctx.Float(j, "ETA_Time", 10.0f);
        s.OrgPos = ctx.Vec3(j, "OrgPos", {});
        s.ArrivePos = ctx.Vec3(j, "ArrivePos", {});
    });
    Add<System_Defend>("System_Defend", ReadSystem);
    AddWeapon<Weapon_LightBeam>("Weapon_LightBeam");
    AddWeapon<Weapon_HeavyBeam>("Weapon_HeavyBeam");
    AddWeapon<Weapon_EMPCannon>("Weapon_EMPCannon");
    AddWeapon<Weapon_MissleLauncher>("Weapon_MissleLauncher");
    AddWeapon<Weapon_Kamikaze>("Weapon_Kamikaze");
    // Damage and Target have no keys here; they belong to the single shot and are set by whoever
    // fires it.
    Add<Ammo>("Ammo", [](const json& j, LoadContext& ctx, Ammo& a) {
        a.ammoType = static_cast<AmmoType>(Kind(j, ctx, "ammoType", 0, 2, "projectile kind"));
        a.Velocity = ctx.Float(j, "Velocity", 1.0f);
        a.LifeTime = ctx.Float(j, "LifeTime", 2.0f);
        a.ImpactResPath = ctx.String(j, "ImpactResPath", "");
        a.MaxLength = ctx.Float(j, "MaxLength", 60.0f);
        a.MaxWidth = ctx.Float(j, "MaxWidth", 1.0f);
        a.UVspeed = ctx.Float(j, "UVspeed", -6.0f);
    });
    Add<Missle>("Missle", [](const json& j, LoadContext& ctx, Missle& m) {
        m.CurType = static_cast<MissileType>(Kind(j, ctx, "CurType", 0, 1, "missile kind"));
        m.PrePos = ctx.Vec3(j, "PrePos", {});
        m.PreEru = ctx.Vec3(j, "PreEru", {});
        // The callback writes through this pointer, so the component must still exist when
        // ResolveNode calls it. Add creates it on the heap, so its address stays the same when
        // ownership passes to the loader.
        Missle* missile = &m;
        ctx.ResolveNode(j, "Bomb", [missile](engine::NodeRef r) { missile->Bomb = r; });
    });
}
