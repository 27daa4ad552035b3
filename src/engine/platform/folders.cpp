#include "engine/platform/folders.h"
