# Sourced by the scripts: stop at the first failure and say which command failed, where and with what status,
# so that no script ends without a word; and sudo for what needs root, where the user is not root.
set -Eeuo pipefail
trap 'status=$?; echo "${0##*/}: line $LINENO: '\''$BASH_COMMAND'\'' failed with exit status $status" >&2' ERR
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi
