#include "platform/core/Object.h"
