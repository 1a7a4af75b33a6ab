#pragma once

#include "roster/detail/SacrificePage.h"

/// The sacrifice of heroes. The tutorial offers a hero of its own making, which is free and brings level 5.
class HeroSacrificePage : public SacrificePage {
public:
    explicit HeroSacrificePage(UnitDetail& screen);

private:
    Units listCandidates() const override;
    SacrificePreview preview() const override;
    const char* findRefusal() const override;
    void sacrifice() override;
    void onTicked() override;
    void onForceExpUp(const Reply& reply);
};
