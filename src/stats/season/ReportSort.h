#pragma once

#include <utility>
#include <vector>

namespace torvio {

// The reports' Shell sort with halving gaps, largest key first. Entries with
// equal keys are swapped as well, so their final order is the one this exact
// procedure produces from the starting order (18 equal entries in the order
// 1 … 18 end as 9, 8, …, 1, 18, 17, …, 10). Reports rely on that order for
// their ties, so it must not be replaced by another sort.
template <class T, class Key> void sortDescending(std::vector<T>& lines, Key key)
{
    const long m = long(lines.size());
    for (long gap = m / 2; gap > 0; gap /= 2) {
        for (long j = 0; j < m - gap; ++j) {
            for (long i = j; i >= 0; i -= gap) {
                if (key(lines[i + gap]) < key(lines[i]))
                    break;
                std::swap(lines[i], lines[i + gap]);
            }
        }
    }
}

} // namespace torvio
