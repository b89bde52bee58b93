#!/usr/bin/env bash
# Every command block of the README must be pasteable into a shell as it stands: each line parses, and the game's two
# commands get nothing but options (words after them would be taken for arguments and start them wrongly), and no
# word waits to be replaced. A command quoted in the text must run as it stands too.
set -euo pipefail
readme=$1
failures=0
block=() inside=0 number=0 first=0
fail() { echo "README.md:$1: $2" >&2; failures=$((failures + 1)); }
check_block() {
    local text
    text=$(printf '%s\n' "${block[@]}")
    bash -n <<<"$text" 2>/dev/null || fail "$first" "this block is no shell script: $(bash -n <<<"$text" 2>&1 | head -1)"
    local line words word
    for line in "${block[@]}"; do
        read -ra words <<<"$line"
        ((${#words[@]})) || continue
        # Leading variable settings (LANGUAGE=de ./play) are part of the command.
        while ((${#words[@]})) && [[ ${words[0]} == [A-Za-z_]*=* ]]; do words=("${words[@]:1}"); done
        ((${#words[@]})) || continue
        for word in "${words[@]}"; do
            # A word in capitals stands for something the reader has to put in: no paste can run it.
            if [[ $word =~ ^[A-Z]{3,}$ ]]; then
                fail "$first" "'$line' holds the placeholder $word"
                continue 2
            fi
        done
        case ${words[0]} in
        ./play | ./check)
            local previous=-
            for word in "${words[@]:1}"; do
                # An option's value follows the option.
                if [[ $word != -* && $previous != -* ]]; then
                    fail "$first" "'$line' hands '$word' to ${words[0]}"
                    break
                fi
                previous=$word
            done
            ;;
        esac
    done
}
while IFS= read -r line; do
    number=$((number + 1))
    if [[ $line == '```'* ]]; then
        if ((inside)); then
            check_block
            inside=0
        else
            inside=1 block=() first=$number
        fi
    elif ((inside)); then
        block+=("$line")
    else
        # A command in the running text is pasted too: a setting such as `LANGUAGE=de` runs nothing by itself.
        rest=$line
        while [[ $rest =~ \`([^\`]*)\`(.*) ]]; do
            span=${BASH_REMATCH[1]} rest=${BASH_REMATCH[2]}
            read -ra words <<<"$span"
            while ((${#words[@]})) && [[ ${words[0]} == [A-Za-z_]*=* ]]; do words=("${words[@]:1}"); done
            [[ $span == [A-Za-z_]*=* && ${#words[@]} == 0 ]] && fail "$number" "\`$span\` sets a variable for no command"
        done
    fi
done <"$readme"
((inside == 0)) || fail "$first" "a block is not closed"
((failures == 0)) || exit 1
echo "every command block can be pasted"
