#!/usr/bin/env bash
# The floor of five key actions: the least SQL for the same rows, run by the
# sqlite3 shell on the generated shop's file, 100 times in a batch, the
# median of 5 batches after one warm-up. BENCHMARKS.md shows these beside the
# program's own times.
#   benchmarks/shell-floors.sh [build-bench/shop-1/data.abs]
set -euo pipefail
file="${1:-build-bench/shop-1/data.abs}"
[ -f "$file" ] || { echo "no data file $file (generate the shop first)" >&2; exit 1; }
q() { sqlite3 -readonly "$file" "$1"; }

job=$(q "select max(SERV_NO) from service where SERV_NO between 'SERV1000000' and 'SERV1999999'")
customer=$(q "select CUST_NO from service where SERV_NO = '$job'")
code=$(q "select CUST_NO from customer order by CUST_NO limit 1 offset (select count(*) * 2 / 3 from customer)")
part=$(q "select p.PRO_NO from part p where p.CUT_STOCK = '1' order by (select count(*) from service1 s where s.SPR_NO = p.PRO_NO) desc limit 1")

declare -A actions
actions[show_job]="select * from service where SERV_NO < '$job' and SERV_NO >= 'SERV1000000' order by SERV_NO desc limit 1;
select * from service where SERV_NO = '$job';
select * from customer where CUST_NO = '$customer';
select * from service1 where SERV_NO = '$job' order by AUTO;
select * from job where SERV_NO = '$job' order by JOB_AUTO;"
actions[register_search_by_code]="select * from customer where CUST_NO >= '$code' order by CUST_NO limit 128;"
actions[keystroke_matching_nothing]="select distinct CUST_NO, CUST_NAME from service where CUST_NAME >= 'นางสาวฮ' and CUST_NAME < 'นางสาวฮ'||char(1114111) order by CUST_NAME, CUST_NO limit 1;"
actions[parts_list_first_page]="with page as (select * from part order by PRO_NAME, PRO_NO limit 200)
 select p.PRO_NO, p.PRO_NAME, p.PRO_UNIT, p.PRO_GROUP, p.CUT_STOCK,
 coalesce(p.PRO_TOTAL, 0) + coalesce(m.bought, 0) - coalesce(m.sold, 0) - coalesce(m.used, 0)
 from page p left join (select PRO_NO, sum(b) bought, sum(s) sold, sum(u) used from (
   select PRO_NO, PRO_QTY b, 0 s, 0 u from order1 where STK_POST = 4 and PRO_NO in (select PRO_NO from page)
   union all select PRO_NO, 0, PRO_QTY, 0 from invoice1 where STK_POST = 3 and PRO_NO in (select PRO_NO from page)
   union all select SPR_NO, 0, 0, QTY from service1 where STK_POST = 1 and SPR_NO in (select PRO_NO from page))
  group by PRO_NO) m on m.PRO_NO = p.PRO_NO order by p.PRO_NAME, p.PRO_NO;"
actions[save_line]="begin immediate;
select sum(QTY) from service1 where SPR_NO = '$part' and STK_POST = 1;
insert into service1 (SERV_NO, QTY, SPR_NO, DESCRIP, U_NAME, P_PERU, DISC, SUM, TAX_RATE, CUT_STOCK, STK_POST) values ('$job', 0.001, '$part', 'x', 'y', 10, 0, 0.01, 0, '1', 1);
select QTY, P_PERU, DISC, SUM, TAX_RATE from service1 where SERV_NO = '$job' order by AUTO;
update service set SUM = SUM, TOTAL = TOTAL where SERV_NO = '$job';
rollback;"

# The shell's own start-up and statement handling is taken off: a batch of
# the same number of "select 1;" is timed the same way.
batch() { # NAME-or-SQL: median ms of one run, over 5 batches of 100 runs
    local script; script=$(for _ in $(seq 100); do printf '%s\n' "$1"; done)
    sqlite3 "$file" <<<"$script" >/dev/null # warm-up
    for _ in 1 2 3 4 5; do
        local t0; t0=$(date +%s%N)
        sqlite3 "$file" <<<"$script" >/dev/null
        echo $(( $(date +%s%N) - t0 ))
    done | sort -n | sed -n 3p
}
base=$(batch "select 1;")
printf '%-28s %10s\n' "action" "ms"
for name in show_job register_search_by_code keystroke_matching_nothing parts_list_first_page save_line; do
    ns=$(batch "${actions[$name]}")
    awk -v name="$name" -v ns="$ns" -v base="$base" 'BEGIN { printf "%-28s %10.3f\n", name, (ns - base) / 100 / 1e6 }'
done
