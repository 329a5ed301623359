# Sourced by scripts that start helpers to stop when they exit: `on_exit COMMAND` adds a clean-up
# to the one EXIT trap, so clean-ups from several sourced scripts all run, last added first.
if [ -z "${ON_EXIT_LOADED:-}" ]; then
    ON_EXIT_LOADED=1
    ON_EXIT_COMMANDS=()
    run_on_exit_commands() {
        local i
        for ((i = ${#ON_EXIT_COMMANDS[@]} - 1; i >= 0; i--)); do
            eval "${ON_EXIT_COMMANDS[i]}" || true
        done
    }
    trap run_on_exit_commands EXIT
fi
on_exit() {
    ON_EXIT_COMMANDS+=("$1")
}
