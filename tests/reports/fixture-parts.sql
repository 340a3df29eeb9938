-- Purchases and job lines for the parts period reports: one statement a line.
-- Documents on both sides of February 2545 and on its first and last days,
-- of both tax systems (purchase kind 3 flat-rate, 4 VAT; job system digit 1
-- flat-rate, 2 VAT), with whole-document discounts on documents of several
-- lines, a 0% line on a VAT job, and item names a spreadsheet trips over.
update shopsys set HAVE_VAT = '0';
update sevrsys set TYPE_VAT = '0';
insert into order0 (INV_NO, INV_DATE, CUST_NO, DISCOUNT) values ('PO013000001', '31/01/2545', 'S0001', 1);
insert into order1 (INV_NO, PRO_NO, PRO_NAME, PRO_QTY, PRO_UNIT, UNIT_PRICE, DISCOUNT, PRICE, TAX, TOTAL) values ('PO013000001', 'P001', 'สายไฟ', 1, 'ม้วน', 10, 0, 10, 0, 10);
insert into order0 (INV_NO, INV_DATE, CUST_NO, DISCOUNT) values ('PO013000002', '01/02/2545', 'S0001', 10);
insert into order1 (INV_NO, PRO_NO, PRO_NAME, PRO_QTY, PRO_UNIT, UNIT_PRICE, DISCOUNT, PRICE, TAX, TOTAL) values ('PO013000002', 'P001', 'สายไฟ, 2 เมตร', 2, 'ม้วน', 50, 0, 100, 0, 100);
insert into order1 (INV_NO, PRO_NO, PRO_NAME, PRO_QTY, PRO_UNIT, UNIT_PRICE, DISCOUNT, PRICE, TAX, TOTAL) values ('PO013000002', 'P002', 'ฟิวส์ "10A"', 3, 'ตัว', 20, 10, 54, 0, 54);
insert into order0 (INV_NO, INV_DATE, CUST_NO, DISCOUNT) values ('PO013000003', '28/02/2545', 'S0002', 5);
insert into order1 (INV_NO, PRO_NO, PRO_NAME, PRO_QTY, PRO_UNIT, UNIT_PRICE, DISCOUNT, PRICE, TAX, TOTAL) values ('PO013000003', 'P003', '=ตัวต้านทาน', 10, 'ตัว', 1.5, 0, 15, 0, 15);
insert into order0 (INV_NO, INV_DATE, CUST_NO, DISCOUNT) values ('PO014000004', '15/02/2545', 'S0001', 0);
insert into order1 (INV_NO, PRO_NO, PRO_NAME, PRO_QTY, PRO_UNIT, UNIT_PRICE, DISCOUNT, PRICE, TAX, TOTAL) values ('PO014000004', 'P001', 'สายไฟ', 1, 'ม้วน', 100, 0, 100, 7, 107);
insert into order1 (INV_NO, PRO_NO, PRO_NAME, PRO_QTY, PRO_UNIT, UNIT_PRICE, DISCOUNT, PRICE, TAX, TOTAL) values ('PO014000004', 'P004', 'คอมเพรสเซอร์', 1, 'ตัว', 2000, 5, 1900, 133, 2033);
insert into order0 (INV_NO, INV_DATE, CUST_NO, DISCOUNT) values ('PO013000005', '01/03/2545', 'S0002', 2);
insert into order1 (INV_NO, PRO_NO, PRO_NAME, PRO_QTY, PRO_UNIT, UNIT_PRICE, DISCOUNT, PRICE, TAX, TOTAL) values ('PO013000005', 'P002', 'ฟิวส์', 1, 'ตัว', 20, 0, 20, 0, 20);
insert into service (SERV_NO, SERV_DATE, CUST_NO, DISCOUNT) values ('AB011000010', '31/01/2545', 'C0001', 3);
insert into service1 (SERV_NO, QTY, SPR_NO, DESCRIP, U_NAME, P_PERU, DISC, SUM, TAX_RATE) values ('AB011000010', 1, 'P001', 'สายไฟ', 'ม้วน', 60, 0, 60, 0);
insert into service (SERV_NO, SERV_DATE, CUST_NO, DISCOUNT) values ('AB011000011', '01/02/2545', 'C0001', 20);
insert into service1 (SERV_NO, QTY, SPR_NO, DESCRIP, U_NAME, P_PERU, DISC, SUM, TAX_RATE) values ('AB011000011', 2, 'P001', 'สายไฟ', 'ม้วน', 60, 0, 120, 0);
insert into service1 (SERV_NO, QTY, SPR_NO, DESCRIP, U_NAME, P_PERU, DISC, SUM, TAX_RATE) values ('AB011000011', 1, '0001', 'ค่าบริการ', 'ครั้ง', 300, 10, 270, 0);
insert into service (SERV_NO, SERV_DATE, CUST_NO, DISCOUNT) values ('AB011000012', '28/02/2545', 'C0002', 0);
insert into service1 (SERV_NO, QTY, SPR_NO, DESCRIP, U_NAME, P_PERU, DISC, SUM, TAX_RATE) values ('AB011000012', 1, 'P003', '-ส่วนลดพิเศษ', 'ชิ้น', 50, 0, 50, 0);
insert into service (SERV_NO, SERV_DATE, CUST_NO, DISCOUNT) values ('AB012000013', '10/02/2545', 'C0001', 99);
insert into service1 (SERV_NO, QTY, SPR_NO, DESCRIP, U_NAME, P_PERU, DISC, SUM, TAX_RATE) values ('AB012000013', 1, 'P004', 'คอมเพรสเซอร์', 'ตัว', 2500, 0, 2500, 7);
insert into service1 (SERV_NO, QTY, SPR_NO, DESCRIP, U_NAME, P_PERU, DISC, SUM, TAX_RATE) values ('AB012000013', 1, '0002', 'ค่าแรง', 'ครั้ง', 400, 0, 400, 0);
insert into service (SERV_NO, SERV_DATE, CUST_NO, DISCOUNT) values ('AB012000014', '01/03/2545', 'C0002', 0);
insert into service1 (SERV_NO, QTY, SPR_NO, DESCRIP, U_NAME, P_PERU, DISC, SUM, TAX_RATE) values ('AB012000014', 1, 'P004', 'คอมเพรสเซอร์', 'ตัว', 2500, 0, 2500, 7);
