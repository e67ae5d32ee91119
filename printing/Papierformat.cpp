/*
 * Translates between device-mode paper codes and Qt page size ids through one fixed table. Both
 * directions search the table front to back, so the first pair that matches wins.
 */
#include "printing/Papierformat.h"

#include "printing/Drucker.h"

#include <utility>

namespace {

constexpr std::pair<int, QPageSize::PageSizeId> cFormate[] = {
    {1, QPageSize::Letter},    {3, QPageSize::Tabloid}, {4, QPageSize::Ledger},      {5, QPageSize::Legal},
    {7, QPageSize::Executive}, {8, QPageSize::A3},      {DMPAPER_A4, QPageSize::A4}, {11, QPageSize::A5},
    {12, QPageSize::JisB4},    {13, QPageSize::JisB5},  {20, QPageSize::Comm10E},    {27, QPageSize::DLE},
    {28, QPageSize::C5E},      {66, QPageSize::A2},     {70, QPageSize::A6},
};

}  // namespace

std::optional<QPageSize::PageSizeId> SeitenformatAusCode(int code) {
    for (const auto& [c, id] : cFormate)
        if (c == code)
            return id;
    // A code missing from the table gives no value, which the PDF printer's page layout then
    // treats as A4.
    return std::nullopt;
}

int CodeAusSeitenformat(QPageSize::PageSizeId id) {
    for (const auto& [c, i] : cFormate)
        if (i == id)
            return c;
    return DMPAPER_USER;
}
