# bash completion for vexmira                              -*- shell-script -*-
# Installed as share/bash-completion/completions/vexmira, where
# bash-completion loads it the first time `vexmira` is completed.
# The option lists follow `vexmira --help`; the test
# Completion.OffersTheOptionsAndValuesOfHelp compares them.

# Options every sheet takes.
_vexmira_common_options='-h --help --help-all -v --version --sheet --export --size
  --print --printer --paper --orientation --color-mode --quality --identifiers --info
  --status --quit-after-first-paint --proof --intent --bpc --gamut'

# The options only one sheet takes, by --sheet value.
_vexmira_sheet_options() {
    case $1 in
        colours) ;;
        print-area) echo --printer-info ;;
        web) echo --web-mode --rows --columns --select ;;
        gradation) echo --start --interval --count ;;
        specified) echo --colors ;;
    esac
}

_vexmira_sheets='colours print-area web gradation specified'

# The names --select takes: the 140 web colours.
_vexmira_web_colours='
    aliceblue antiquewhite aqua aquamarine azure beige bisque black blanchedalmond blue
    blueviolet brown burlywood cadetblue chartreuse chocolate coral cornflowerblue cornsilk
    crimson cyan darkblue darkcyan darkgoldenrod darkgray darkgreen darkkhaki darkmagenta
    darkolivegreen darkorange darkorchid darkred darksalmon darkseagreen darkslateblue
    darkslategray darkturquoise darkviolet deeppink deepskyblue dimgray dodgerblue firebrick
    floralwhite forestgreen fuchsia gainsboro ghostwhite gold goldenrod gray green greenyellow
    honeydew hotpink indianred indigo ivory khaki lavender lavenderblush lawngreen lemonchiffon
    lightblue lightcoral lightcyan lightgoldenrodyellow lightgreen lightgrey lightpink
    lightsalmon lightseagreen lightskyblue lightslategray lightsteelblue lightyellow lime
    limegreen linen magenta maroon mediumaquamarine mediumblue mediumorchid mediumpurple
    mediumseagreen mediumslateblue mediumspringgreen mediumturquoise mediumvioletred
    midnightblue mintcream mistyrose moccasin navajowhite navy oldlace olive olivedrab orange
    orangered orchid palegoldenrod palegreen paleturquoise palevioletred papayawhip peachpuff
    peru pink plum powderblue purple red rosybrown royalblue saddlebrown salmon sandybrown
    seagreen seashell sienna silver skyblue slateblue slategray snow springgreen steelblue tan
    teal thistle tomato turquoise violet wheat white whitesmoke yellow yellowgreen'

# The papers of the built-in PDF printer, by the short keys --paper takes.
_vexmira_pdf_papers='A4 A3 A5 B4 B5 Letter Legal Tabloid Executive Hagaki'

# The value of an option already on the line ("--sheet web" or
# "--sheet=web"), the last one given.
_vexmira_value_of() {
    local option=$1 i value=
    for ((i = 1; i < cword; i++)); do
        if [[ ${words[i]} == "$option" && $((i + 1)) -lt $cword ]]; then
            value=${words[i + 1]}
        elif [[ ${words[i]} == "$option="* ]]; then
            value=${words[i]#"$option="}
        fi
    done
    printf '%s' "$value"
}

_vexmira() {
    local cur prev words cword split
    _init_completion -s || return

    case $prev in
        --sheet)
            COMPREPLY=($(compgen -W "$_vexmira_sheets" -- "$cur"))
            return
            ;;
        --orientation)
            COMPREPLY=($(compgen -W 'portrait landscape' -- "$cur"))
            return
            ;;
        --color-mode)
            COMPREPLY=($(compgen -W 'color monochrome' -- "$cur"))
            return
            ;;
        --quality)
            COMPREPLY=($(compgen -W 'draft normal high' -- "$cur"))
            return
            ;;
        --intent)
            COMPREPLY=($(compgen -W 'perceptual relative saturation absolute' -- "$cur"))
            return
            ;;
        --proof)
            # A profile file, or the printer's own or the generic profile.
            _filedir '@(icc|icm)'
            COMPREPLY+=($(compgen -W 'printer generic' -- "$cur"))
            return
            ;;
        --identifiers | --printer-info | --bpc)
            COMPREPLY=($(compgen -W 'on off' -- "$cur"))
            return
            ;;
        --web-mode)
            COMPREPLY=($(compgen -W '0 1 2 3 4 5 6' -- "$cur"))
            return
            ;;
        --select)
            # "all", or a list of names separated by commas: the name after
            # the last comma is completed, the ones before it kept.
            if [[ $cur == *,* ]]; then
                COMPREPLY=($(compgen -P "${cur%,*}," -W "$_vexmira_web_colours" -- "${cur##*,}"))
            else
                COMPREPLY=($(compgen -W "all $_vexmira_web_colours" -- "$cur"))
            fi
            return
            ;;
        --export)
            _filedir '@(png|pdf)'
            return
            ;;
        --colors)
            _filedir dat
            return
            ;;
        --info)
            _filedir
            return
            ;;
        --printer)
            # The print system's queues and the built-in printer "PDF".
            local queues
            queues=$(lpstat -e 2>/dev/null)
            COMPREPLY=($(compgen -W "$queues PDF" -- "$cur"))
            return
            ;;
        --paper)
            # The papers of the printer named on the line, else of the
            # default queue: the PageSize choices of its driver.
            local printer papers
            printer=$(_vexmira_value_of --printer)
            if [[ $printer == PDF ]]; then
                papers=$_vexmira_pdf_papers
            else
                papers=$(lpoptions ${printer:+-p "$printer"} -l 2>/dev/null |
                    sed -n 's/^PageSize[^:]*: //p' | tr ' ' '\n' |
                    sed -e 's/^\*//' -e '/^Custom\./d')
            fi
            COMPREPLY=($(compgen -W "$papers" -- "$cur"))
            return
            ;;
        --size | --start | --interval | --count | --rows | --columns)
            # Free values: nothing to offer.
            return
            ;;
    esac
    $split && return

    # The program takes no other arguments: options only.
    if [[ -z $cur || $cur == -* ]]; then
        # With a sheet on the line, that sheet's options; without one, the
        # options of every sheet, since --sheet may still follow.
        local sheet options=$_vexmira_common_options name
        sheet=$(_vexmira_value_of --sheet)
        if [[ -n $sheet ]]; then
            options+=" $(_vexmira_sheet_options "$sheet")"
        else
            for name in $_vexmira_sheets; do
                options+=" $(_vexmira_sheet_options "$name")"
            done
        fi
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
    fi
} &&
    complete -F _vexmira vexmira

# ex: filetype=sh
