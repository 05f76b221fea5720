#pragma once

// The result types live with the text library, which every library uses.
#include "text/Outcome.h"
