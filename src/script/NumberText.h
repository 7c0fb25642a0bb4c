#pragma once
#include "script/TextForms.h"  // kept for callers not yet moved
