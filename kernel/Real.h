#pragma once

// Every number of the geometry program is an 80-bit extended real.
using Real = long double;
