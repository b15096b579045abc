# Sourced by the bench scripts beside it: the generated tables they time and
# the median they report.

# generate_sections ROWS FORMAT [NAME]: a seeded table of ROWS realistic
# sections (L 1 m to 10 km, n 0.009 to 0.03, D 20 mm to 2 m, Q 0.01 to 5000
# L/s), each number written with the printf FORMAT ("%.6g" plain texts, "%.5e"
# texts that all need rewriting). The first column is NAME: "id" (1, 2, ...,
# the default) or "section" (s1, s2, ...). The same arguments give the same bytes.
generate_sections() {
  local rows=$1 format=$2 name=${3:-id}
  awk -v rows="$rows" -v f="$format" -v name="$name" 'BEGIN {
    srand(7)
    prefix = name == "section" ? "s" : ""
    print name ",L,n,D,Q"
    for (i = 1; i <= rows; i++)
      printf "%s%d," f "," f "," f "," f "\n", prefix, i, 10 ^ (4 * rand()), 0.009 + 0.021 * rand(),
             0.02 * 10 ^ (2 * rand()), 0.01 * 10 ^ (5.7 * rand())
  }'
}

# The median of the numbers on standard input, one a line (the upper one of
# an even count's middle two).
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
