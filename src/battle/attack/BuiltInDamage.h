#pragma once

class Attack;

/// Deals one hit of an attack that has no script: to its target and its area, with the side effects of its type.
void dealBuiltInDamage(const Attack& attack);
