/*
 * Reads the system clock as milliseconds since 1970 UTC and turns such a count into ISO 8601 UTC
 * text with milliseconds; the two functions share no state.
 */
#include "lan/etat/horloge.hpp"

#include <chrono>
#include <cstdio>

namespace velmor::lan {

std::int64_t maintenantMs() {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // A clock set before 1970 gives a negative count, which is clamped to 0.
    return ms < 0 ? 0 : ms;
}

std::string horodatageIso(std::int64_t ms) {
    using namespace std::chrono;
    // `floor` rounds toward the earlier day, so ms = -1 lands on 1969-12-31 with a remainder of
    // 86,399,999 ms, giving 23:59:59.999 and never a negative time of day.
    const sys_days jour = floor<days>(sys_time<milliseconds>(milliseconds(ms)));
    const year_month_day date(jour);
    const auto reste = milliseconds(ms) - duration_cast<milliseconds>(jour.time_since_epoch());
    const hh_mm_ss heure(reste);
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(heure.hours().count()), static_cast<int>(heure.minutes().count()),
                  static_cast<int>(heure.seconds().count()), static_cast<int>(heure.subseconds().count()));
    return tampon;
}

}  // namespace velmor::lan
