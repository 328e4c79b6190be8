# Where an end-to-end script leaves its logs and screenshots, sourced by the scripts:
#   out=$(output_folder <name>)
# ctest runs a script in the test's build folder, and the folder <name> is made there; a script
# run by hand from the top of the source tree puts it under build/ instead, so that the tree
# stays as git has it.
output_folder() {
  local top
  top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)
  if [[ "$(pwd -P)" == "$top" ]]; then
    echo "$PWD/build/$1"
  else
    echo "$PWD/$1"
  fi
}
