/*
 * Gives each video outcome its fixed word; a value outside the enumeration reads as "Failed".
 */
#include "engine/ads/AdListener.h"

namespace eng {

const char* adResultName(AdResult result) {
  switch (result) {
    case AdResult::Failed:
      return "Failed";
    case AdResult::Skipped:
      return "Skipped";
    case AdResult::Finished:
      return "Finished";
  }
  return "Failed";
}

}  // namespace eng
