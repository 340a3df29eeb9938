-- Parts, their movements and jobs with appointments for the reorder,
-- appointment and service-charge reports: one statement a line.
-- Parts with purchases, sales and job lines posted and not posted, parts at
-- exactly their reorder quantity, service charges whose stock is not kept.
insert into part (PRO_NO, PRO_NAME, PRO_TOTAL, PRO_RORDER, CUT_STOCK) values ('A100', 'สายพาน', 2, 5, '1');
insert into part (PRO_NO, PRO_NAME, PRO_TOTAL, PRO_RORDER, CUT_STOCK) values ('A200', 'น็อต', 0, 3, '1');
insert into part (PRO_NO, PRO_NAME, PRO_RORDER, CUT_STOCK) values ('A300', 'ฟิวส์', 1, '1');
insert into part (PRO_NO, PRO_NAME, PRO_TOTAL, PRO_RORDER, CUT_STOCK) values ('A400', 'คอนเดนเซอร์', 1, 1, '1');
insert into part (PRO_NO, PRO_NAME, PRO_TOTAL, PRO_RORDER, CUT_STOCK) values ('B500', 'ใบพัด', 10, 2, '1');
insert into part (PRO_NO, PRO_NAME, PRO_TOTAL, PRO_RORDER, CUT_STOCK) values ('01001', 'ค่าแรงตรวจเช็ค', 0, 1, '0');
insert into part (PRO_NO, PRO_NAME, PRO_TOTAL, PRO_RORDER, CUT_STOCK) values ('01002', 'ค่าบริการล้าง', 0, 0, '0');
insert into order1 (INV_NO, PRO_NO, PRO_QTY, STK_POST) values ('PO01', 'A100', 1, 4);
insert into order1 (INV_NO, PRO_NO, PRO_QTY, STK_POST) values ('PO01', 'A200', 3, 4);
insert into order1 (INV_NO, PRO_NO, PRO_QTY, STK_POST) values ('PO02', 'A200', 5, 0);
insert into order1 (INV_NO, PRO_NO, PRO_QTY, STK_POST) values ('PO02', 'A300', 7, 3);
insert into invoice1 (INV_NO, PRO_NO, PRO_QTY, STK_POST) values ('IV01', 'A100', 1, 3);
insert into invoice1 (INV_NO, PRO_NO, PRO_QTY, STK_POST) values ('IV01', 'B500', 9, 3);
insert into invoice1 (INV_NO, PRO_NO, PRO_QTY, STK_POST) values ('IV02', 'B500', 5, 0);
insert into invoice1 (INV_NO, PRO_NO, PRO_QTY, STK_POST) values ('IV02', 'A400', 5, 4);
insert into tmpord1 (INV_NO, PRO_NO, PRO_QTY, STK_POST) values ('TP01', 'A400', 5, 3);
-- Jobs: service dates across a year end, appointments on the range's ends,
-- the day after, blank and masked, in every progress state.
insert into service (SERV_NO, SERV_DATE, CUST_NAME, NEXT_DATE, NEXT_TIME, NEXT_SERV, PROCESS) values ('AB011000101', '05/03/2545', 'ข ลูกค้าสอง', '31/03/2545', '10:00', 'ล้างแอร์', 0);
insert into service (SERV_NO, SERV_DATE, CUST_NAME, NEXT_DATE, NEXT_TIME, NEXT_SERV, PROCESS) values ('AB011000102', '31/03/2545', 'ก ลูกค้าหนึ่ง', '01/04/2545', '09:00', 'ตรวจเช็ค', 1);
insert into service (SERV_NO, SERV_DATE, CUST_NAME, NEXT_DATE, NEXT_TIME, NEXT_SERV, PROCESS) values ('AB011000103', '01/04/2545', 'ค ลูกค้าสาม', '15/03/2545', '13:30', 'เปลี่ยนอะไหล่', 2);
insert into service (SERV_NO, SERV_DATE, CUST_NAME, NEXT_DATE, NEXT_TIME, NEXT_SERV, PROCESS) values ('AB011000104', '28/02/2545', 'ง ลูกค้าสี่', '', '', '', 0);
insert into service (SERV_NO, SERV_DATE, CUST_NAME, NEXT_DATE, NEXT_TIME, NEXT_SERV, PROCESS) values ('AB011000105', '20/12/2544', 'จ ลูกค้าห้า', '02/03/2545', '08:00', 'นัดรับเครื่อง', 0);
insert into service (SERV_NO, SERV_DATE, CUST_NAME, NEXT_DATE, NEXT_TIME, NEXT_SERV, PROCESS) values ('AB011000106', '10/12/2544', 'ฉ ลูกค้าหก', '20/12/2544', '16:00', 'ติดตามผล', 0);
insert into service (SERV_NO, SERV_DATE, CUST_NAME, NEXT_DATE, NEXT_TIME, NEXT_SERV, PROCESS) values ('AB011000107', '11/03/2545', 'ช ลูกค้าเจ็ด', '  /  /    ', '  :  ', '', 1);
-- Job lines: service charges of prefixes 00, 01 and 10 (stock not kept),
-- parts used posted and not posted; dates before, within, on the end of
-- and after March 2545.
insert into service1 (SERV_NO, SPR_NO, DESCRIP, QTY, SUM, CUT_STOCK, STK_POST) values ('AB011000101', '01002', 'ค่าบริการล้าง', 1, 150, '0', 0);
insert into service1 (SERV_NO, SPR_NO, DESCRIP, QTY, SUM, CUT_STOCK, STK_POST) values ('AB011000101', '01001', 'ค่าแรงตรวจเช็ค', 1, 200.5, '0', 0);
insert into service1 (SERV_NO, SPR_NO, DESCRIP, QTY, SUM, CUT_STOCK, STK_POST) values ('AB011000101', '00001', 'ค่าตรวจ', 1, 100, '0', 0);
insert into service1 (SERV_NO, SPR_NO, DESCRIP, QTY, SUM, CUT_STOCK, STK_POST) values ('AB011000101', 'A100', 'สายพาน', 1, 50, '1', 1);
insert into service1 (SERV_NO, SPR_NO, DESCRIP, QTY, SUM, CUT_STOCK, STK_POST) values ('AB011000102', '10010', 'ค่าขนส่ง', 1, 70, '0', 0);
insert into service1 (SERV_NO, SPR_NO, DESCRIP, QTY, SUM, CUT_STOCK, STK_POST) values ('AB011000102', '01001', 'ค่าแรงตรวจเช็ค', 1, 120.25, '0', 0);
insert into service1 (SERV_NO, SPR_NO, DESCRIP, QTY, SUM, CUT_STOCK, STK_POST) values ('AB011000102', 'A100', 'สายพาน', 3, 150, '1', 0);
insert into service1 (SERV_NO, SPR_NO, DESCRIP, QTY, SUM, CUT_STOCK, STK_POST) values ('AB011000103', '01001', 'ค่าแรงตรวจเช็ค', 1, 999, '0', 0);
insert into service1 (SERV_NO, SPR_NO, DESCRIP, QTY, SUM, CUT_STOCK, STK_POST) values ('AB011000104', '01003', 'ค่าเดินทาง', 1, 888, '0', 0);
