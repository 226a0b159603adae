// Handing memory back to the system between the phases of a run.
#pragma once

namespace util {

// Gives the pages of freed small allocations back to the system. The model
// is made of many small ones; without this they stay counted to the process
// while the files it produced are being cut.
void ReturnFreedMemory();

}  // namespace util
