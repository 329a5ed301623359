# Sourced by the scripts that run test programs as an ordinary account, since compositors refuse
# root: makes the account clipstash-test when missing (a system account without a home) and
# prints its name.
test_account() {
    local account=clipstash-test
    id "$account" >/dev/null 2>&1 ||
        useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
            "$account"
    echo "$account"
}
