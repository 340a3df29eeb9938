-- Credit jobs for billing and collection, on top of fixture-shop.sql: one
-- statement a line. Due dates in December 2569 unless said otherwise.
-- Customer 00001, returned in November 2569 (key 06911100001): three jobs
-- not yet handled, one due in January 2570, a cash job already paid and a
-- job billed apart (FG_BILL "1").
insert into service (SERV_NO, SERV_DATE, CUST_NO, CUST_NAME, PROCESS, PBILL, DUE_DATE, TOTAL, FG_OK, FG_BILL) values ('AB011000101', '01/11/2569', '00001', 'นาย สมชาย ใจดี', 2, '06911100001', '05/12/2569', 1500, 0, '');
insert into service (SERV_NO, SERV_DATE, CUST_NO, CUST_NAME, PROCESS, PBILL, DUE_DATE, TOTAL, FG_OK, FG_BILL) values ('AB011000102', '10/11/2569', '00001', 'นาย สมชาย ใจดี', 2, '06911100001', '20/12/2569', 250.5, 0, '');
insert into service (SERV_NO, SERV_DATE, CUST_NO, CUST_NAME, PROCESS, PBILL, DUE_DATE, TOTAL, FG_OK, FG_BILL) values ('AB011000103', '15/11/2569', '00001', 'นาย สมชาย ใจดี', 2, '06911100001', '10/01/2570', 640, 0, '');
insert into service (SERV_NO, SERV_DATE, CUST_NO, CUST_NAME, PROCESS, PBILL, DUE_DATE, TOTAL, FG_OK, FG_BILL) values ('AB011000104', '15/11/2569', '00001', 'นาย สมชาย ใจดี', 2, '06911100001', '15/12/2569', 800, 1, '');
insert into service (SERV_NO, SERV_DATE, CUST_NO, CUST_NAME, PROCESS, PBILL, DUE_DATE, TOTAL, FG_OK, FG_BILL) values ('AB011000105', '18/11/2569', '00001', 'นาย สมชาย ใจดี', 2, '06911100001', '18/12/2569', 70, 0, '1');
insert into service (SERV_NO, SERV_DATE, CUST_NO, CUST_NAME, PROCESS, PBILL, DUE_DATE, TOTAL, FG_OK) values ('AB011000109', '28/11/2569', '00001', 'นาย สมชาย ใจดี', 2, '06911100001', '28/12/2569', 99.75, 0);
-- The same customer, returned in December 2569 (key 06912100001): 100.004 and 200.004.
insert into service (SERV_NO, SERV_DATE, CUST_NO, CUST_NAME, PROCESS, PBILL, DUE_DATE, TOTAL, FG_OK, FG_BILL) values ('AB011000106', '02/12/2569', '00001', 'นาย สมชาย ใจดี', 2, '06912100001', '22/12/2569', 100.004, 0, '');
insert into service (SERV_NO, SERV_DATE, CUST_NO, CUST_NAME, PROCESS, PBILL, DUE_DATE, TOTAL, FG_OK, FG_BILL) values ('AB011000110', '03/12/2569', '00001', 'นาย สมชาย ใจดี', 2, '06912100001', '26/12/2569', 200.004, 0, '');
-- Customer 00002: a VAT job not yet handled and a flat-rate job waiting for collection.
insert into service (SERV_NO, SERV_DATE, CUST_NO, CUST_NAME, PROCESS, PBILL, DUE_DATE, TOTAL, FG_OK, FG_BILL) values ('AB012000107', '12/11/2569', '00002', 'บริษัท เย็นฉ่ำ จำกัด', 2, '06911200002', '12/12/2569', 1070, 0, '');
insert into service (SERV_NO, SERV_DATE, CUST_NO, CUST_NAME, PROCESS, PBILL, DUE_DATE, TOTAL, FG_OK, FG_BILL) values ('AB011000108', '14/11/2569', '00002', 'บริษัท เย็นฉ่ำ จำกัด', 2, '06911100002', '14/12/2569', 450.5, 2, '');
