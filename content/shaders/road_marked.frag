// Road with markings on it.

#define MARKED
#include "road.frag"
