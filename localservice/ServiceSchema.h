#pragma once
#include <vector>

#include "platform/sql/Database.h"

namespace bix::localservice {

// The stand-ins' tables, one versioned step per change; a database file only ever moves forward.
const std::vector<SchemaStep>& ServiceSchema();

}  // namespace bix::localservice
