-- The cases where a report's figures go wrong most easily, for the tests
-- that check every report against figures worked out by hand: one statement
-- a line. Amounts a hair below a half satang (x.xx495, 9561.404974999997);
-- two customers whose names differ by a trailing blank; a flat-rate job with
-- a whole discount and two lines; VAT jobs returned on the last day of March
-- 2545, on 29/02/2547 and on the first day of the next month; purchase
-- documents without lines; and a shop whose own VAT type (prices include
-- VAT) is not the one in the service settings (VAT on top).
update shopsys set HAVE_VAT = '1', TYPE_VAT = '1', OF_NAME = 'ร้านทดสอบ', OF_TAXID = '0105551234567';
update sevrsys set TYPE_VAT = '0', CATAGORY = '2';
insert into service (SERV_NO, SERV_DATE, RECV_DATE, EVAL_DATE, CUST_NO, CUST_NAME, TYPE, BRAND, MODEL, SER_NO1, MAKER_NAME, MAKER_PERC, SUM, FOR_MAKER, DISCOUNT, STAX, TOTAL, PROCESS) values ('AB011000001', '01/03/2545', '31/03/2545', '30/03/2545', 'C0001', 'สมชาย ', 'ทีวี', 'โซนี่', 'KV-1', 'TV-1', 'ช่างเอก', 10, 9561.404974999997, 956.1404974999997, 0, 0, 9561.404974999997, 2);
insert into service (SERV_NO, SERV_DATE, RECV_DATE, EVAL_DATE, CUST_NO, CUST_NAME, TYPE, BRAND, MODEL, SER_NO1, MAKER_NAME, MAKER_PERC, SUM, FOR_MAKER, DISCOUNT, STAX, TOTAL, PROCESS) values ('AB011000002', '15/03/2545', '  /  /    ', '20/03/2545', 'C0001', 'สมชาย', 'ทีวี', 'แอลจี', 'LG-2', 'TV-2', 'ช่างบี', 5, 120.00495, 6.0002475, 20, 0, 100.00495, 1);
insert into service1 (SERV_NO, QTY, SPR_NO, DESCRIP, U_NAME, P_PERU, DISC, SUM, TAX_RATE) values ('AB011000002', 1, 'P001', 'สายไฟ', 'ม้วน', 20, 0, 20, 0);
insert into service1 (SERV_NO, QTY, SPR_NO, DESCRIP, U_NAME, P_PERU, DISC, SUM, TAX_RATE) values ('AB011000002', 1, '0001', 'ค่าบริการ', 'ครั้ง', 100.00495, 0, 100.00495, 0);
insert into service (SERV_NO, SERV_DATE, RECV_DATE, EVAL_DATE, CUST_NO, CUST_NAME, TYPE, BRAND, MODEL, SER_NO1, MAKER_NAME, MAKER_PERC, SUM, FOR_MAKER, DISCOUNT, STAX, TOTAL, PROCESS) values ('AB012000003', '10/03/2545', '31/03/2545', '30/03/2545', 'C0002', 'บริษัท เย็นฉ่ำ จำกัด', 'ตู้เย็น', 'ชาร์ป', 'SJ-3', 'RF-3', 'ช่างเอก', 5, 91389.49, 4569.47495, 0, 6397.25499, 97786.74499, 2);
insert into service1 (SERV_NO, QTY, SPR_NO, DESCRIP, U_NAME, P_PERU, DISC, SUM, TAX_RATE) values ('AB012000003', 1, 'P004', 'คอมเพรสเซอร์', 'ตัว', 91389.49, 0, 91389.49, 7);
insert into service (SERV_NO, SERV_DATE, RECV_DATE, EVAL_DATE, CUST_NO, CUST_NAME, TYPE, BRAND, MODEL, SER_NO1, MAKER_NAME, MAKER_PERC, SUM, FOR_MAKER, DISCOUNT, STAX, TOTAL, PROCESS) values ('AB012000004', '20/03/2545', '01/04/2545', '31/03/2545', 'C0003', 'ลูกค้าหน้าร้าน', 'พัดลม', 'ฮาตาริ', 'HT-4', 'FN-4', 'ช่างบี', 0, 100, 0, 0, 7, 107, 2);
insert into service1 (SERV_NO, QTY, SPR_NO, DESCRIP, U_NAME, P_PERU, DISC, SUM, TAX_RATE) values ('AB012000004', 1, 'P002', 'มอเตอร์', 'ตัว', 60, 0, 60, 7);
insert into service1 (SERV_NO, QTY, SPR_NO, DESCRIP, U_NAME, P_PERU, DISC, SUM, TAX_RATE) values ('AB012000004', 1, '0002', 'ค่าแรง', 'ครั้ง', 40, 0, 40, 7);
insert into service (SERV_NO, SERV_DATE, RECV_DATE, EVAL_DATE, CUST_NO, CUST_NAME, TYPE, BRAND, MODEL, SER_NO1, MAKER_NAME, MAKER_PERC, SUM, FOR_MAKER, DISCOUNT, STAX, TOTAL, PROCESS) values ('AB012000005', '25/02/2547', '29/02/2547', '29/02/2547', 'C0003', 'ลูกค้าหน้าร้าน', 'พัดลม', 'ฮาตาริ', 'HT-5', 'FN-5', 'ช่างบี', 0, 1, 0, 0, 0.07, 1.07, 2);
insert into service (SERV_NO, SERV_DATE, RECV_DATE, EVAL_DATE, CUST_NO, CUST_NAME, TYPE, BRAND, MODEL, SER_NO1, MAKER_NAME, MAKER_PERC, SUM, FOR_MAKER, DISCOUNT, STAX, TOTAL, PROCESS) values ('AB012000006', '01/03/2547', '01/03/2547', '01/03/2547', 'C0003', 'ลูกค้าหน้าร้าน', 'พัดลม', 'ฮาตาริ', 'HT-6', 'FN-6', 'ช่างบี', 0, 5, 0, 0, 0.35, 5.35, 2);
insert into order0 (INV_NO, INV_DATE, CUST_NO, DISCOUNT) values ('PO013000001', '15/02/2545', 'S0001', 25);
insert into order0 (INV_NO, INV_DATE, CUST_NO, DISCOUNT) values ('PO013000002', '28/02/2545', 'S0002', 10.00495);
insert into order1 (INV_NO, PRO_NO, PRO_NAME, PRO_QTY, PRO_UNIT, UNIT_PRICE, DISCOUNT, PRICE, TAX, TOTAL) values ('PO013000002', 'P001', 'สายไฟ', 3, 'ม้วน', 33.33495, 0, 100.00485, 0, 100.00485);
insert into order0 (INV_NO, INV_DATE, CUST_NO, DISCOUNT) values ('PO014000003', '20/02/2545', 'S0001', 0);
insert into order1 (INV_NO, PRO_NO, PRO_NAME, PRO_QTY, PRO_UNIT, UNIT_PRICE, DISCOUNT, PRICE, TAX, TOTAL) values ('PO014000003', 'P002', 'มอเตอร์', 1, 'ตัว', 100, 0, 100, 7, 107);
insert into order0 (INV_NO, INV_DATE, CUST_NO, DISCOUNT) values ('PO013000004', '01/03/2545', 'S0002', 3);
