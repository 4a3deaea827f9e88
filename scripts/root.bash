# Sourced by the scripts that install with apt (install-deps, install --system).
#
#   as_root WHAT 'COMMAND' [THEN]
#
# runs the shell command COMMAND as root: as it is when this is root, through sudo when this user
# may use it. Otherwise (no sudo on the machine, or a user who may not use it) it runs nothing,
# prints the exact command to run as root instead, and returns 1. WHAT says what the command is
# for, THEN what to do once root has run it (by default: run the same command again). COMMAND is one line for sh, without single quotes; it sets what it needs itself
# (DEBIAN_FRONTEND=noninteractive, which sudo would drop from this environment).

# Whether this user may use sudo: it is installed, and a password is not needed, or the user is in
# a group Debian's sudoers lets in.
may_sudo() {
  command -v sudo >/dev/null 2>&1 || return 1
  sudo -n true 2>/dev/null && return 0
  id -nG | tr ' ' '\n' | grep -qxE 'sudo|admin|wheel'
}

as_root() {
  local what=$1 command=$2 then=${3:-"Then run your command again."} why
  if [ "$(id -u)" -eq 0 ]; then
    sh -c "$command"
    return
  fi
  if may_sudo; then
    sudo sh -c "$command"
    return
  fi
  if ! command -v sudo >/dev/null 2>&1; then
    why="sudo is not installed here"
  else
    why="$(id -un) may not use sudo here (not in the sudo group)"
  fi
  cat >&2 <<EOF

scripts/$(basename "$0"): $what needs root, and $why.
Run this as root (su asks for root's password), or ask whoever looks after this machine to:

  su -c '$command'

$then
EOF
  return 1
}
