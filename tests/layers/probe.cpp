// One header, alone, built against one library (tests/layers/CMakeLists.txt): it compiles only
// if that library may see the header.
#include ZERELVO_PROBE_HEADER
