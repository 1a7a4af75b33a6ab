#pragma once

// The two soul screens are one class with two looks.
#include "roster/souls/SoulDetail.h"
