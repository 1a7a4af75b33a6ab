#pragma once

#include "engine/values/Array.h"
#include "engine/values/Dictionary.h"
#include "engine/values/Integer.h"
#include "engine/values/String.h"
