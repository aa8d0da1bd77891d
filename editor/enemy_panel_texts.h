// What the enemy panels write on their buttons and help line: the kinds'
// descriptions, the weapons and the behaviours with their descriptions.
// The kinds' names are the enemy pool's own (EnemyKindNames).
#pragma once

constexpr int EnemyWeaponCount = 4;
constexpr int RoutineBehaviourCount = 7;   // the initial and the normal behaviour share this list
constexpr int AttackBehaviourCount = 3;
constexpr int AlertBehaviourCount = 4;

struct NamedChoice {
    const char* name;
    const char* description;
};

// Index = kind 1..18 (0 is empty).
extern const char* const EnemyKindDescriptions[19];
extern const NamedChoice EnemyWeapons[EnemyWeaponCount];
extern const NamedChoice RoutineBehaviours[RoutineBehaviourCount];
extern const NamedChoice AttackBehaviours[AttackBehaviourCount];
extern const NamedChoice AlertBehaviours[AlertBehaviourCount];
