#include "editor/EditorTypes.h"
