#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

// Figures of one quantity over the rounds of a run: the median, and the range it moved in.
struct Figures {
    double median;
    double min;
    double max;
};

inline Figures figuresOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

inline void printFigures(const std::string& what, const std::vector<double>& values, const char* unit)
{
    const Figures f = figuresOf(values);
    std::printf("%-40s median %9.2f %s   (min %.2f, max %.2f, %zu rounds)\n", what.c_str(), f.median, unit, f.min,
                f.max, values.size());
}

// The ratio of two medians, with the range of the ratios round by round.
inline void printRatio(const std::string& what, const std::vector<double>& program, const std::vector<double>& baseline,
                       double target)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < program.size() && i < baseline.size(); ++i)
        ratios.push_back(program[i] / baseline[i]);
    const Figures r = figuresOf(ratios);
    const double ratio = figuresOf(program).median / figuresOf(baseline).median;
    std::printf("%-40s %.3fx of the baseline   (round by round %.3f..%.3f; target at most %.2fx)\n", what.c_str(),
                ratio, r.min, r.max, target);
}
