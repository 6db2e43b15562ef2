#pragma once

#include "lists/list_class.h"

namespace quendo {

/// The disqualifications being entered.
extern const ListClass grdDisky;

} // namespace quendo
