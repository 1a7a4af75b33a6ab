#pragma once

// What nearly every screen's source file needs. Headers include only the classes that they use.

#include "core/Configs.h"
#include "core/Events.h"
#include "core/TextureUtils.h"
#include "core/Toast.h"
#include "engine/actions/Actions.h"
#include "ui/Build.h"
#include "ui/buttons/FixedButton.h"
#include "ui/layout/VLUIView.h"
#include "ui/popup/NormalPopup.h"
#include "ui/popup/PopupManager.h"
