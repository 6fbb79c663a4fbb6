#!/usr/bin/env bash
# Code under src/ calls td::sin, td::cos, td::atan2, td::acos, td::exp and td::pow (same_math.hpp),
# never the C library's elementary functions: their last bits differ between C libraries, and the
# desktop and browser builds must draw the same frames from the same seed and input.
set -u
root="${1:?source dir}"
names='sin|cos|tan|asin|acos|atan|atan2|sinh|cosh|tanh|asinh|acosh|atanh|exp|exp2|expm1|log|log2|log10|log1p|pow|hypot|cbrt|erf|erfc|tgamma|lgamma'
# A call with no qualifier, with std:: or with ::, but not td::sin or a member (a.sin(), p->sin()).
pattern="(^|[^A-Za-z0-9_:.>])((std)?::)?($names)[fl]?[[:space:]]*\\("
hits=$(grep -rnE "$pattern" "$root/src" --include='*.cpp' --include='*.hpp' --include='*.h' \
  | grep -vE '^[^:]*/src/engine/same_math\.(cpp|hpp):' | grep -v '// allowed:' || true)
if [ -n "$hits" ]; then
  echo "C library elementary functions in src/ (use td::sin, td::cos, td::atan2, td::acos, td::exp, td::pow):"
  echo "$hits"
  exit 1
fi
echo "src/: only td's own elementary functions"
